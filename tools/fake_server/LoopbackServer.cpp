#include "tools/fake_server/LoopbackServer.h"

#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <filesystem>
#include <system_error>
#include <utility>

#include "tools/fake_server/ConnectionWorkers.h"

namespace campz::fake {

namespace {

constexpr const char* kHost = "127.0.0.1";

// Headers the server library adds to a request by itself; they were not sent.
bool AddedByServer(const std::string& name) {
    return name == "REMOTE_ADDR" || name == "REMOTE_PORT" || name == "LOCAL_ADDR" || name == "LOCAL_PORT";
}

int PortOf(const sockaddr_storage& address) {
    if (address.ss_family == AF_INET) {
        return ntohs(reinterpret_cast<const sockaddr_in&>(address).sin_port);
    }
    if (address.ss_family == AF_INET6) {
        return ntohs(reinterpret_cast<const sockaddr_in6&>(address).sin6_port);
    }
    return -1;
}

// The server library gives handlers no access to their connection, so the connection is found by its
// two ports among the process's sockets and shut down; the library then fails to write and closes it.
void ShutDownConnection(int localPort, int remotePort) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", error)) {
        int fd = -1;
        try {
            fd = std::stoi(entry.path().filename().string());
        } catch (...) {
            continue;
        }
        sockaddr_storage local{};
        sockaddr_storage peer{};
        socklen_t localLength = sizeof(local);
        socklen_t peerLength = sizeof(peer);
        if (getsockname(fd, reinterpret_cast<sockaddr*>(&local), &localLength) != 0 ||
            getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &peerLength) != 0) {
            continue;
        }
        if (PortOf(local) == localPort && PortOf(peer) == remotePort) {
            ::shutdown(fd, SHUT_RDWR);
            return;
        }
    }
}

FakeRequest ToFakeRequest(const httplib::Request& request) {
    FakeRequest fake;
    fake.method = request.method;
    fake.path = request.path;
    if (const auto mark = request.target.find('?'); mark != std::string::npos) {
        fake.query = request.target.substr(mark + 1);
    }
    for (const auto& [name, value] : request.headers) {
        if (!AddedByServer(name)) {
            fake.headers.Add(name, value);
        }
    }
    fake.body = request.body;
    return fake;
}

void WriteReply(const FakeReply& reply, httplib::Response& response) {
    response.status = reply.status;
    for (const platform::HttpHeader& header : reply.headers) {
        response.set_header(header.name, header.value);
    }
    if (reply.mode == FakeReply::Mode::CutBody) {
        const std::string body = reply.body;
        response.set_content_provider(body.size(), reply.contentType,
                                      [body](std::size_t, std::size_t, httplib::DataSink& sink) {
                                          sink.write(body.data(), body.size() / 2);
                                          return false;  // the connection closes here
                                      });
        return;
    }
    if (!reply.body.empty()) {
        response.set_content(reply.body, reply.contentType);
    }
}

}  // namespace

LoopbackServer::LoopbackServer(Handler handler, Options options)
    : handler_(std::move(handler)), server_(std::make_unique<httplib::Server>()) {
    // One request per connection: no idle connection keeps the server's threads when it stops.
    server_->set_keep_alive_max_count(1);
    // A connection that sends nothing is closed after a second; one that stalls while it sends or
    // reads gets a short time-out as well. Each connection has a worker of its own, so such clients
    // never keep another one waiting.
    server_->set_keep_alive_timeout(kIdleTimeout.count());
    server_->set_read_timeout(kReadTimeout);
    server_->set_write_timeout(kReadTimeout);
    server_->new_task_queue = [] { return new ConnectionWorkers(kMaxWorkers); };
    // A restarted server may take its port back at once, but no second server can share a port that
    // one is listening on (the library's default would let it).
    server_->set_socket_options([this](int socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
        listenSocket_ = socket;
    });
    if (options.maxBodyBytes > 0) {
        server_->set_payload_max_length(options.maxBodyBytes);
    }
    const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
        Serve(request, response);
    };
    server_->Get(".*", serve);
    server_->Post(".*", serve);
    server_->Put(".*", serve);
    server_->Delete(".*", serve);
    server_->Patch(".*", serve);
    server_->Options(".*", serve);
    if (options.port > 0) {
        port_ = server_->bind_to_port(kHost, options.port) ? options.port : -1;
    } else {
        port_ = server_->bind_to_any_port(kHost);
    }
    if (port_ <= 0) {
        return;
    }
    // The library listens with a queue of five pending connections; a burst of connections beyond that
    // would have its handshakes dropped and retried a second later. Listening again only widens it.
    if (listenSocket_ >= 0) {
        ::listen(listenSocket_, SOMAXCONN);
    }
    thread_ = std::thread([this] {
        server_->listen_after_bind();
        loopEnded_ = true;
    });
    // stop() does nothing before the loop runs, so wait for it to start (or to fail at once).
    while (!server_->is_running() && !loopEnded_) {
        std::this_thread::yield();
    }
    if (!server_->is_running()) {
        thread_.join();
        port_ = -1;
    }
}

LoopbackServer::~LoopbackServer() {
    Stop();
}

std::string LoopbackServer::baseUrl() const {
    return "http://" + std::string(kHost) + ":" + std::to_string(port_);
}

void LoopbackServer::Stop() {
    if (thread_.joinable()) {
        server_->stop();
        thread_.join();
    }
}

void LoopbackServer::Serve(const httplib::Request& request, httplib::Response& response) const {
    const FakeReply reply = handler_(ToFakeRequest(request));
    if (reply.mode == FakeReply::Mode::CloseConnection) {
        ShutDownConnection(request.local_port, request.remote_port);
        return;
    }
    WriteReply(reply, response);
}

}  // namespace campz::fake
