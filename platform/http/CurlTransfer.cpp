#include "platform/http/CurlTransfer.h"

#include <algorithm>
#include <string_view>

#include "platform/Log.h"
#include "platform/http/CurlGlobal.h"

namespace platform {

namespace {

HttpOutcome OutcomeFor(CURLcode code) {
    switch (code) {
        case CURLE_OK:
            return HttpOutcome::Completed;
        case CURLE_URL_MALFORMAT:
        case CURLE_UNSUPPORTED_PROTOCOL:
            return HttpOutcome::InvalidRequest;
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY:
            return HttpOutcome::HostNotFound;
        case CURLE_COULDNT_CONNECT:
            return HttpOutcome::ConnectionFailed;
        case CURLE_OPERATION_TIMEDOUT:
            return HttpOutcome::TimedOut;
        case CURLE_GOT_NOTHING:
        case CURLE_PARTIAL_FILE:
        case CURLE_RECV_ERROR:
        case CURLE_SEND_ERROR:
        case CURLE_WEIRD_SERVER_REPLY:
        case CURLE_HTTP2:
        case CURLE_HTTP2_STREAM:
        case CURLE_HTTP3:
            return HttpOutcome::ConnectionLost;
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CIPHER:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_ISSUER_ERROR:
        case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        case CURLE_SSL_INVALIDCERTSTATUS:
            return HttpOutcome::TlsFailure;
        default:
            return HttpOutcome::Failed;
    }
}

bool HasLineBreak(std::string_view text) {
    return text.find_first_of("\r\n") != std::string_view::npos;
}

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// Whether the request's body goes out: always for POST and PUT (an empty one as length 0), for the
// others only when there is one.
bool SendsBody(const HttpRequest& request) {
    return request.method == HttpMethod::Post || request.method == HttpMethod::Put || !request.body.empty();
}

}  // namespace

std::variant<std::unique_ptr<CurlTransfer>, HttpResponse> CurlTransfer::Prepare(HttpRequest request,
                                                                                std::size_t maxBodyBytes) {
    const auto url = HttpUrl::Parse(request.url);
    if (!url) {
        return HttpResponse::Failure(HttpOutcome::InvalidRequest, "the URL could not be read");
    }
    if (auto refusal = url->Refusal()) {
        Log::Warning("[Http] request not sent: " + refusal->error);
        return *std::move(refusal);
    }
    if (!CurlGlobalReady()) {
        return HttpResponse::Failure(HttpOutcome::Failed, "libcurl could not be set up");
    }
    std::unique_ptr<CurlTransfer> transfer(new CurlTransfer(std::move(request), maxBodyBytes));
    if (!transfer->handle_) {
        return HttpResponse::Failure(HttpOutcome::Failed, "libcurl could not make a transfer");
    }
    if (!transfer->SetHeaders()) {
        return HttpResponse::Failure(HttpOutcome::InvalidRequest, "a header name or value cannot be sent");
    }
    if (!transfer->Configure(*url)) {
        return HttpResponse::Failure(HttpOutcome::Failed, "libcurl refused an option");
    }
    return transfer;
}

CurlTransfer::CurlTransfer(HttpRequest request, std::size_t maxBodyBytes)
    : request_(std::move(request)), maxBodyBytes_(maxBodyBytes), handle_(curl_easy_init()) {}

bool CurlTransfer::Configure(const HttpUrl& url) {
    CURL* const h = handle_.get();
    bool ok = true;
    const auto set = [&ok](CURLcode code) { ok = ok && code == CURLE_OK; };
    set(curl_easy_setopt(h, CURLOPT_URL, url.text.c_str()));
    set(curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, url.scheme.c_str()));
    set(curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L));
    set(curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L));
    set(curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L));
    set(curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L));
    if (IsLoopbackHost(url.host)) {
        // A proxy from the environment must not carry loopback traffic off the machine.
        set(curl_easy_setopt(h, CURLOPT_NOPROXY, "*"));
    }
    set(curl_easy_setopt(h, CURLOPT_TIMEOUT_MS,
                         static_cast<long>(std::max<std::int64_t>(0, request_.timeout.count()))));
    set(curl_easy_setopt(h, CURLOPT_HTTPHEADER, headerList_.get()));
    set(curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, &CurlTransfer::OnHeader));
    set(curl_easy_setopt(h, CURLOPT_HEADERDATA, this));
    set(curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &CurlTransfer::OnBody));
    set(curl_easy_setopt(h, CURLOPT_WRITEDATA, this));
    set(curl_easy_setopt(h, CURLOPT_ERRORBUFFER, errorText_));
    return ok && SetMethodAndBody();
}

bool CurlTransfer::SetMethodAndBody() {
    CURL* const h = handle_.get();
    bool ok = true;
    const auto set = [&ok](CURLcode code) { ok = ok && code == CURLE_OK; };
    if (SendsBody(request_)) {
        set(curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size())));
        set(curl_easy_setopt(h, CURLOPT_POSTFIELDS, request_.body.data()));
    } else {
        set(curl_easy_setopt(h, CURLOPT_HTTPGET, 1L));
    }
    if (request_.method != HttpMethod::Post && (request_.method != HttpMethod::Get || SendsBody(request_))) {
        const std::string name(HttpMethodName(request_.method));  // libcurl copies it
        set(curl_easy_setopt(h, CURLOPT_CUSTOMREQUEST, name.c_str()));
    }
    return ok;
}

bool CurlTransfer::SetHeaders() {
    const auto append = [this](const std::string& line) {
        curl_slist* const grown = curl_slist_append(headerList_.get(), line.c_str());
        if (grown == nullptr) {
            return false;
        }
        if (!headerList_) {
            headerList_.reset(grown);  // later appends keep this head
        }
        return true;
    };
    for (const HttpHeader& header : request_.headers) {
        if (header.name.empty() || HasLineBreak(header.name) || HasLineBreak(header.value) ||
            header.name.find(':') != std::string::npos) {
            return false;
        }
        // libcurl reads "Name:" as "drop this header"; "Name;" is how an empty value is sent.
        if (!append(header.value.empty() ? header.name + ";" : header.name + ": " + header.value)) {
            return false;
        }
    }
    // libcurl would otherwise add a form content type to a body and an Expect that waits for the
    // server before sending it.
    if (SendsBody(request_) && !request_.headers.Has("Content-Type") && !append("Content-Type:")) {
        return false;
    }
    return request_.headers.Has("Expect") || append("Expect:");
}

std::size_t CurlTransfer::OnHeader(char* data, std::size_t size, std::size_t count, void* self) {
    auto& transfer = *static_cast<CurlTransfer*>(self);
    const std::size_t length = size * count;
    std::string_view line(data, length);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) {
        line.remove_suffix(1);
    }
    HttpHeaders& headers = transfer.response_.headers;
    if (line.starts_with("HTTP/")) {
        // A new status line: what came before belonged to an interim reply.
        headers = HttpHeaders();
        return length;
    }
    // Obsolete folded continuation lines (starting with white space) are not kept.
    const auto colon = line.find(':');
    if (!line.empty() && line.front() != ' ' && line.front() != '\t' && colon != std::string_view::npos &&
        colon > 0) {
        headers.Add(std::string(line.substr(0, colon)), std::string(Trim(line.substr(colon + 1))));
    }
    return length;
}

std::size_t CurlTransfer::OnBody(char* data, std::size_t size, std::size_t count, void* self) {
    auto& transfer = *static_cast<CurlTransfer*>(self);
    const std::size_t length = size * count;
    if (transfer.response_.body.size() + length > transfer.maxBodyBytes_) {
        transfer.bodyTooLarge_ = true;
        return 0;  // any count but `length` stops the transfer
    }
    transfer.response_.body.append(data, length);
    return length;
}

HttpResponse CurlTransfer::Finish(CURLcode code) {
    long status = 0;
    curl_easy_getinfo(handle_.get(), CURLINFO_RESPONSE_CODE, &status);
    HttpResponse response = std::move(response_);
    response_ = HttpResponse();
    response.statusCode = static_cast<std::int32_t>(status);
    response.outcome = bodyTooLarge_ ? HttpOutcome::ResponseTooLarge : OutcomeFor(code);
    if (response.networkError()) {
        response.error = bodyTooLarge_ ? "the reply body passed " + std::to_string(maxBodyBytes_) + " bytes"
                         : errorText_[0] != '\0' ? std::string(errorText_)
                                                 : std::string(curl_easy_strerror(code));
    }
    return response;
}

HttpDownloadProgress CurlTransfer::DownloadProgress() const {
    curl_off_t expected = -1;
    curl_easy_getinfo(handle_.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &expected);
    // What the body callback kept, which is what the reply will hold.
    const auto received = static_cast<std::int64_t>(response_.body.size());
    if (expected <= 0) {
        return {received, 0.f};
    }
    return {received, std::clamp(static_cast<float>(received) / static_cast<float>(expected), 0.f, 1.f)};
}

}  // namespace platform
