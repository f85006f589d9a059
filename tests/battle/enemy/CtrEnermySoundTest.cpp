/*
 * Times a unit's groans and attack sounds by the frame at which the driver logged each clip start.
 * The fixture spawns one unit, cancels its invokes and swaps in clips of 2 s and 1.2 s, so that
 * expected gaps can be counted at 60 frames a second. Each test calls SetData itself to begin the
 * groan loop.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "battle/enemy/CtrEnermy.h"
#include "battle/enemy/CtrEnermySound.h"
#include "game_state/world/World.h"
#include "tests/battle/enemy/UnitFixture.h"

namespace campz::test {
namespace {

// One unit far from the survivor, without its AI tick, its sound part given clips of known lengths.
struct SoundTest : UnitTest {
    SoundTest() : unit(Spawn(1001, 1, "Enermy 00_00 Man", {20.f, -2.f, -2.f})), sound(*unit.ctrSound) {
        unit.CancelInvoke();
        QuietBattle();
        sound.defaultSounds = {{"test_groan", 2.f}};
        sound.AttackSounds = {{"test_roar", 1.2f}, {"test_roar", 1.2f}};
    }
    // The frames at which the clip started.
    std::vector<int> Starts(const std::string& clip) const {
        std::vector<int> frames;
        for (const std::string& line : driver->Lines("sound " + clip)) {
            // A sound line begins with its frame number, and atoi stops at the first character
            // that is no digit.
            frames.push_back(std::atoi(line.c_str()));
        }
        return frames;
    }
    CtrEnermy& unit;
    CtrEnermySound& sound;
};

TEST_F(SoundTest, GroansRepeatEveryClipLengthPlusThePauseDrawnAtSpawn) {
    // Queued before SetData, which draws the pause into fAddTime.
    random->QueueRangeFloat({1.25f});
    sound.SetData();
    EXPECT_EQ(sound.fAddTime, 1.25f);
    EXPECT_EQ(sound.myAS->volume(), CtrEnermySound::kDefaultVolume);
    driver->Run(10 * kSecond);
    const std::vector<int> starts = Starts("test_groan");
    // Starts fall near 0, 3.25, 6.5 and 9.75 s, so four fit into the 10 s.
    ASSERT_EQ(starts.size(), 4u);
    for (std::size_t i = 1; i < starts.size(); ++i) {
        EXPECT_NEAR(starts[i] - starts[i - 1], 195, 1) << "3.25 s apart";
    }
}

TEST_F(SoundTest, ASecondAttackCutsTheFirstAndTheGroansResumeASecondAfterItEnds) {
    sound.SetData();
    driver->Step();
    const int first = static_cast<int>(driver->frame());
    sound.AttackSound();
    EXPECT_EQ(sound.myAS->volume(), CtrEnermySound::kAttackVolume);
    driver->Run(kSecond / 2);
    sound.AttackSound();
    const std::size_t groans = Starts("test_groan").size();
    driver->Run(3 * kSecond);
    EXPECT_EQ(Starts("test_roar").size(), 2u);
    const std::vector<int> after = Starts("test_groan");
    // The groans resume 2.2 s after the second attack, and the next needs at least its 2 s clip
    // more, so the 3 s run holds one.
    ASSERT_EQ(after.size(), groans + 1);
    // The second clip of 1.2 s began 0.5 s after the first; then a second of silence.
    EXPECT_NEAR(after.back() - first, 30 + 72 + 60, 2);
}

TEST_F(SoundTest, MutedSoundsStartNothingAndTheLoopStaysEndedUntilTheNextAttack) {
    sound.SetData();
    // Muted after SetData has started one groan, which is the one counted below.
    world().isSOUNDmute = true;
    EXPECT_TRUE(sound.myAS->isPlaying()) << "a clip already playing plays on";
    sound.JumpStartSound();
    sound.AttackSound();
    driver->Run(5 * kSecond);
    EXPECT_EQ(Starts("test_groan").size(), 1u);
    EXPECT_TRUE(Starts("test_roar").empty());

    world().isSOUNDmute = false;
    driver->Run(5 * kSecond);
    EXPECT_EQ(Starts("test_groan").size(), 1u) << "the loop met the mute and ended";
    sound.AttackSound();
    driver->Run(3 * kSecond);
    EXPECT_EQ(Starts("test_roar").size(), 1u);
    EXPECT_EQ(Starts("test_groan").size(), 2u) << "back after the attack sound";
}

}  // namespace
}  // namespace campz::test
