#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/Managers.h"
#include "framework/time/TimeManager.h"
#include "game_state/world/World.h"
#include "platform/events/MessageBroker.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/tasks/Task.h"
#include "tests/support/ScreenDriver.h"
#include "title_lobby/mail/OnUpdateMailItemList.h"
#include "tools/fake_server/FakeMail.h"

namespace campz::test {

// The game state whose saves are counted instead of written.
class SavingWorld : public World {
public:
    void SaveData() override { ++saves; }
    int saves = 0;
};

// The app with the real framework (the mail box manager over the fake server's mail box) and a game state
// that counts its saves; the redraw messages of the mail box are counted too.
class MailFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The driver's game state makes way for the counting one.
        platform::Object::Destroy(World::Instance()->gameObject());
        driver.Step();
        platform::GameObject& holder = platform::GameObject::Create("(Singleton) World");
        platform::Object::DontDestroyOnLoad(holder);
        world_ = holder.AddComponent<SavingWorld>();
        ASSERT_EQ(World::Instance(), world_.get());
        // A new game's stocks, emptied so that the bookings read plainly.
        using Setter = void (World::*)(std::int32_t);
        for (const Setter counter :
             std::initializer_list<Setter>{&World::CountFood, &World::CountWater, &World::CountWood,
                                           &World::CountParts, &World::CountBullet, &World::CountArmor}) {
            (world_.get()->*counter)(0);
        }

        const platform::Task<void> start = OrvaneLib::Managers::InitAsync(
            OrvaneLib::CI::AgeType::None, OrvaneLib::OrientationType::Landscape, true, false, false);
        ASSERT_TRUE(driver.RunUntil([&start] { return start.IsCompleted(); }));
        ASSERT_NE(OrvaneLib::Managers::Mail(), nullptr);
        // The server's clock, which dates the mails, as after a login.
        const platform::Task<void> clock =
            OrvaneLib::TimeManager::Instance()->StartCheckingCurTimestampAsync();
        ASSERT_TRUE(Finish(clock));
        updateLink_ = platform::MessageBroker::Default().Receive<UI::Popup::OnUpdateMailItemList>(
            [this](const UI::Popup::OnUpdateMailItemList&) {
                ++updates;
                driver.Note("redraw message");
            });
    }

    SavingWorld& world() { return *world_; }

    // Runs the task to its end; false when it did not end.
    bool Finish(const platform::Task<void>& task) {
        return driver.RunUntil([&task] { return task.IsCompleted(); });
    }

    // The lines of the log that hold the text, without their frame numbers.
    std::vector<std::string> Logged(const std::string& text) const {
        std::vector<std::string> lines = driver.Lines(text);
        for (std::string& line : lines) {
            line = line.substr(line.find(' ', line.find_first_not_of(' ')) + 1);
        }
        return lines;
    }

    // A current mail of the fake server, expiring in ten and a half days (so shown with 11 days left
    // for the first half day of a test).
    static fake::FakeMail Mail(std::int32_t id, std::optional<std::vector<fake::FakeMail::Reward>> rewards,
                               bool read = false) {
        fake::FakeMail mail;
        mail.id = id;
        mail.title_ko = "우편 " + std::to_string(id);
        mail.title_en = "Mail " + std::to_string(id);
        mail.content_ko = "내용 " + std::to_string(id);
        mail.content_en = "Body " + std::to_string(id);
        mail.is_read = read;
        mail.created_at = ScreenDriver::kServerNow - 3'600;
        mail.expired_at = ScreenDriver::kServerNow + 10 * 86'400 + 43'200;
        mail.rewards = std::move(rewards);
        return mail;
    }
    static fake::FakeMail::Reward Item(std::int32_t idx, std::int32_t amount) {
        return fake::FakeMail::Reward{idx, idx, idx, amount};
    }

    ScreenDriver driver;
    int updates = 0;

private:
    platform::Ref<SavingWorld> world_;
    platform::Subscription updateLink_;
};

}  // namespace campz::test
