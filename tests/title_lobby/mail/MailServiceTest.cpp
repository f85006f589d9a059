/*
 * Inits the mail service against started managers, raises the unclaimed-mail event by hand and
 * checks what reaches the badge manager, a counting double placed in the slot. The managers have
 * to be up first, since the event belongs to the mail manager.
 */
#include "title_lobby/mail/MailService.h"

#include <gtest/gtest.h>

#include "framework/Managers.h"
#include "framework/interfaces/IMailManager.h"
#include "game_state/screens/IMgrNewItems.h"
#include "platform/scene/GameObject.h"
#include "platform/tasks/Task.h"
#include "tests/support/ScreenDriver.h"
#include "tests/title_lobby/CountingBadges.h"

namespace campz::test {
namespace {

class MailServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        const platform::Task<void> start = OrvaneLib::Managers::InitAsync(
            OrvaneLib::CI::AgeType::None, OrvaneLib::OrientationType::Landscape, true, false, false);
        ASSERT_TRUE(driver.RunUntil([&start] { return start.IsCompleted(); }));
        ASSERT_NE(OrvaneLib::Managers::Mail(), nullptr);
    }
    void CountChanges() { OrvaneLib::Managers::Mail()->OnUnclaimedMailCount().Invoke(2); }

    ScreenDriver driver;
};

TEST_F(MailServiceTest, ASecondInitLeavesOneSubscriptionAndACountChangeRecomputesTheWholeMenuOnce) {
    CountingBadges& badges = platform::GameObject::Create("MgrNewItems").AddComponent<CountingBadges>();
    IMgrNewItems::slot.Fill(badges);
    Service::Mail::MailService::Instance().Init();
    // Init has to be repeatable: a second subscription would run the handler twice for one event
    // and leave menus at 2.
    Service::Mail::MailService::Instance().Init();
    CountChanges();
    EXPECT_EQ(badges.menus, 1);
}

TEST_F(MailServiceTest, WithoutTheBadgeManagerACountChangeDoesNothing) {
    Service::Mail::MailService::Instance().Init();
    // Confirms the premise; with a badge manager in the slot the call below would not exercise the
    // null case.
    EXPECT_EQ(IMgrNewItems::slot.get(), nullptr);
    EXPECT_NO_THROW(CountChanges());
}

}  // namespace
}  // namespace campz::test
