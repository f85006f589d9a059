#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/Managers.h"
#include "framework/interfaces/IMail.h"
#include "framework/interfaces/ITimeManager.h"
#include "framework/interfaces/IUIManager.h"
#include "platform/http/HttpTransport.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/tasks/Task.h"
#include "tests/framework/network/NetworkFixture.h"
#include "tests/framework_services/RecordingLoadingOverlay.h"
#include "tools/fake_server/FakeMailBox.h"

namespace campz::test {

// The server clock, where the test sets it.
class FakeServerClock final : public platform::Behaviour, public OrvaneLib::ITimeManager {
public:
    explicit FakeServerClock(const std::atomic<std::int64_t>& now) : now_(now) {}
    std::int64_t CurrentTimestamp() const override { return now_.load(); }

private:
    const std::atomic<std::int64_t>& now_;
};

// Mail tests: the network manager on the transport a test picks, the server clock at kServerNow (shared
// with the fake server's mail box, which starts with its fixture), and the overlay noted in `events`.
class MailFixture : public NetworkFixture {
protected:
    // 2024-05-01T09:30:00Z
    static constexpr std::int64_t kServerNow = 1'714'555'800;
    static constexpr std::int64_t kDay = 86'400;

    void StartServices(std::shared_ptr<platform::HttpTransport> transport, std::string baseUrl) {
        OrvaneLib::Managers& managers = *OrvaneLib::Managers::Instance();
        managers._network.Set(StartNetwork(std::move(transport), std::move(baseUrl)));
        platform::GameObject& holder = platform::GameObject::Create("Test services");
        managers._time.Set(holder.AddComponent<FakeServerClock>(serverNow));
        managers._ui.Set(holder.AddComponent<RecordingLoadingOverlay>(events));
    }

    // Runs frames, with real time for the workers, until the task has finished; then gives its result.
    template <class T>
    T Finish(const platform::Task<T>& task) {
        RunUntilRealTime([&] { return task.IsCompleted(); });
        return task.Result();
    }

    static std::vector<std::int32_t> IdsOf(const OrvaneLib::MailList& mails) {
        std::vector<std::int32_t> ids;
        for (const auto& mail : mails) {
            ids.push_back(mail->ID());
        }
        return ids;
    }

    std::atomic<std::int64_t> serverNow{kServerNow};
    std::shared_ptr<fake::FakeMailBox> box =
        std::make_shared<fake::FakeMailBox>([this] { return serverNow.load(); });
};

}  // namespace campz::test
