#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/interfaces/IAccountSession.h"
#include "framework/network/NetworkManager.h"
#include "platform/http/HttpTransport.h"
#include "tests/support/EngineFixture.h"

namespace campz::test {

// An account session the test holds: the token it sets, and each logout noted in the test's event
// list, where the replies land too, so their order shows.
class FakeAccountSession : public OrvaneLib::IAccountSession {
public:
    explicit FakeAccountSession(std::vector<std::string>& events) : events_(events) {}

    std::string BearerToken() const override { return token; }
    bool HasBearerToken() const override { return !token.empty(); }
    void Logout() override {
        token.clear();
        events_.push_back("logout");
    }

    std::string token;

private:
    std::vector<std::string>& events_;
};

// A network manager started on the test's engine with the transport the test gives, reading its token
// from the fake session.
class NetworkFixture : public EngineFixture {
protected:
    OrvaneLib::NetworkManager& StartNetwork(std::shared_ptr<platform::HttpTransport> transport,
                                            std::string baseUrl) {
        OrvaneLib::NetworkManager& manager = *OrvaneLib::NetworkManager::Instance();
        manager.UseTransport(std::move(transport));
        manager.UseAccountSession([this] { return &session; });
        EXPECT_TRUE(manager.InitAsync(std::move(baseUrl)).Result());
        return manager;
    }

    // A text callback that notes "<name>=<body>", or "<name> empty" for the empty reply.
    OrvaneLib::ReplyCallback<std::string> Note(std::string name) {
        return [this, name = std::move(name)](std::optional<std::string> body) {
            events.push_back(body ? name + "=" + *body : name + " empty");
        };
    }

    std::vector<std::string> events;
    FakeAccountSession session{events};
};

}  // namespace campz::test
