/*
 * Pins the on/off preference helper to integer storage, where a read is true for a stored integer
 * 1 and false for the other values tried here.
 */
#include "game_state/util/Prefs2.h"

#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "tests/support/EngineFixture.h"

namespace {

class Prefs2Test : public campz::test::EngineFixture {
protected:
    platform::Preferences& prefs() { return engine().preferences(); }
};

TEST_F(Prefs2Test, OnlyAStoredOneReadsAsTrueAndSetBoolStoresOneAndZero) {
    EXPECT_FALSE(Prefs2::GetBool("bInviteMsg_Daily"));  // missing
    Prefs2::SetBool("bInviteMsg_Daily", true);
    // The default -1 differs from both stored forms, so a write that never happened would show.
    EXPECT_EQ(prefs().GetInt("bInviteMsg_Daily", -1), 1);
    EXPECT_TRUE(Prefs2::GetBool("bInviteMsg_Daily"));
    Prefs2::SetBool("bInviteMsg_Daily", false);
    EXPECT_EQ(prefs().GetInt("bInviteMsg_Daily", -1), 0);
    EXPECT_FALSE(Prefs2::GetBool("bInviteMsg_Daily"));

    for (const int stored : {2, -1}) {
        prefs().SetInt("other", stored);
        EXPECT_FALSE(Prefs2::GetBool("other")) << stored;
    }
    // A text "1" is not the integer 1.
    prefs().SetString("text", "1");
    EXPECT_FALSE(Prefs2::GetBool("text"));
}

}  // namespace
