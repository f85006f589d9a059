/*
 * Checks the device identifier and the nickname that a newly started MgrNetwork settles on, given
 * what the preferences and the group record held beforehand. The starting states run one after
 * another in the same engine, so each round destroys the previous network object, steps the
 * engine, writes the next state and only then starts a new object. What a round leaves behind,
 * such as the stored key, the recorded saves and the random bounds, is cleared before the next one
 * is judged.
 */
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "game_state/network/MgrNetwork.h"
#include "platform/sdk/GameService.h"
#include "platform/storage/Preferences.h"
#include "tables/character.h"
#include "tests/game_state/network/MgrNetworkFixture.h"

namespace {

class Identity : public campz::test::MgrNetworkFixture {
protected:
    platform::Preferences& preferences() { return engine().preferences(); }
    // regex_match needs the whole text to fit, so extra characters or lowercase hex digits fail; a
    // match is 36 characters long.
    static bool IsIdentifier(const std::string& text) {
        return std::regex_match(text,
                                std::regex("[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}"));
    }
};

TEST_F(Identity, TheDeviceIdentifierIsKeptMadeWhenMissingOrEmptyAndReplacedWhenNone) {
    struct Case {
        const char* name;
        std::optional<std::string> stored;
        bool kept;
    };
    for (const Case& c : {Case{"missing", std::nullopt, false}, Case{"empty", "", false},
                          Case{"None", "None", false}, Case{"kept", "ABC-123", true}}) {
        SCOPED_TRACE(c.name);
        if (MgrNetwork* old = MgrNetwork::ExistingInstance()) {
            platform::Object::Destroy(old->gameObject());
            engine().Step();
        }
        // The round before may have left its own identifier under this key, so without the delete
        // the "missing" case would find one. The "empty" case then stores "" while "missing"
        // stores nothing.
        preferences().DeleteKey("UUID");
        if (c.stored) {
            preferences().SetString("UUID", *c.stored);
        }
        MgrNetwork& made = StartNetwork("https://arcade.test");
        EXPECT_EQ(made.strPlatform, "AOS");
        EXPECT_EQ(made.versionCode, 97);
        if (c.kept) {
            EXPECT_EQ(made.UUID, *c.stored);
        } else {
            EXPECT_TRUE(IsIdentifier(made.UUID)) << made.UUID;
            EXPECT_EQ(preferences().GetString("UUID"), made.UUID);
        }
    }
}

TEST_F(Identity, ANamelessGroupIsNamedAfterARandomSurvivorAndSavedAndTheSignInIsAskedOnce) {
    const auto& rows = character::Instance().Rows;
    engine().Step();  // the game state's own first frame
    for (const char* nameless : {"None", ""}) {
        SCOPED_TRACE(nameless);
        if (MgrNetwork* old = MgrNetwork::ExistingInstance()) {
            platform::Object::Destroy(old->gameObject());
            engine().Step();
        }
        world().groupInfo.GroupName(nameless);
        countingWorld().saves.clear();
        random->ClearBounds();
        // The queued 3 answers the single draw, so the name must be that of row 3; the recorded
        // bounds show that the draw spans the table.
        random->QueueRangeInt({3});
        StartNetwork("https://arcade.test", false);
        engine().RunFrames(2);
        EXPECT_EQ(network().strNickname, rows[3]._name);
        EXPECT_EQ(world().groupInfo.GroupName(), rows[3]._name);
        EXPECT_EQ(countingWorld().saves.size(), 1u);
        ASSERT_EQ(random->intBounds.size(), 1u);
        EXPECT_EQ(random->intBounds[0], std::make_pair(0, static_cast<int32_t>(rows.size())));
    }
    EXPECT_EQ(engine().System<platform::GameService>().calls().size(), 2u);  // once per object

    platform::Object::Destroy(network().gameObject());
    engine().Step();
    world().groupInfo.GroupName("Raiders");
    countingWorld().saves.clear();
    StartNetwork("https://arcade.test");
    engine().RunFrames(5);
    EXPECT_EQ(network().strNickname, "Raiders");
    EXPECT_TRUE(countingWorld().saves.empty());
    // Two nameless rounds gave two calls; this third object adds just one, although five frames
    // ran.
    EXPECT_EQ(engine().System<platform::GameService>().calls().size(), 3u);
}

}  // namespace
