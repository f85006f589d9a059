/*
 * Tests which sounds the manager starts, keeps and ends, run against the engine's own audio
 * system. A playing sound is a child object of the manager, named "(Audio) " plus the clip, so the
 * tests read the outcome from the children, the play counts and the two background sources.
 * Destroyed objects go only when the engine steps, which is why many checks come after a Step.
 * Most tests call world() first, because effects and music need the game state.
 */
#include "game_state/sound/SoundManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game_state/sound/SoundList.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/audio/AudioClipManifest.h"
#include "platform/audio/AudioSystem.h"
#include "platform/scene/GameObject.h"
#include "tests/game_state/GameStateFixture.h"

namespace {

using platform::AudioSource;
using platform::LogLevel;
using platform::Ref;

// The manager on the shipped clip list (resources/AudioClips.json), with the game state made.
class Sound : public campz::test::GameStateFixture {
protected:
    // Fetched anew on each call, so that after the preload test destroys the manager the next call
    // gives a fresh one.
    SoundManager& sound() { return *SoundManager::Instance(); }

    // The names of the manager's sound objects that are not on their way out.
    std::vector<std::string> SoundObjects() {
        std::vector<std::string> names;
        for (const platform::GameObject* child : sound().gameObject().children()) {
            // A destroyed object stays among the children until the engine steps; without this
            // test a stopped sound would still be listed.
            if (!child->destroyRequested()) {
                names.push_back(child->name());
            }
        }
        return names;
    }
    // Counts the starts of a clip by name since the log was last cleared, whichever layer played
    // it.
    std::size_t Plays(std::string_view clip) {
        return engine().System<platform::AudioSystem>().PlayCount(clip);
    }
};

TEST_F(Sound, TheShippedClipsHoldEverySoundListNameAndTheNineBattleTracks) {
    // Set up before the first lookup, so that the check at the end covers the warnings of all
    // lookups.
    platform::LogCapture log;
    for (std::string_view name : SoundList::All) {
        EXPECT_TRUE(sound()._GetClip(name).has_value()) << name;
    }
    // Queues the lowest and the highest draw. The bounds asked for are 1 and 10 with nine tracks,
    // so the upper bound is exclusive: 9 is the last track.
    random->QueueRangeInt({1, 9});
    EXPECT_EQ(SoundList::PlayerBgmPlay(), "bgm_play_common_default1");
    EXPECT_EQ(SoundList::PlayerBgmPlay(), "bgm_play_common_default9");
    EXPECT_EQ(random->intBounds, (std::vector<std::pair<int32_t, int32_t>>{{1, 10}, {1, 10}}));
    for (int track = 1; track <= 9; ++track) {
        EXPECT_TRUE(sound()._GetClip("bgm_play_common_default" + std::to_string(track)).has_value());
    }
    EXPECT_TRUE(log.Texts(LogLevel::Warning).empty());
}

TEST_F(Sound, EffectsObeyTheSoundSwitchPlaySoundDoesNotAndAnEffectGoesAfterItsClip) {
    // No game state: no effect and no music.
    sound().PlayEffect(SoundList::sound_common_btn_default_open);
    sound().PlayBGM(SoundList::sound_bgm_lobby);
    EXPECT_TRUE(SoundObjects().empty());

    // From here on the game state exists, so the silence that follows is due to the switch alone.
    world().isSOUNDmute = true;
    sound().PlayEffect("common_btn_in");
    sound().PlayEffect("common_btn_in", 0.5f);
    EXPECT_TRUE(SoundObjects().empty());
    // Called while effects are muted and still heard: its object is the first of the two listed
    // below.
    sound().PlaySound("sfx_care", 0.3f);
    world().isSOUNDmute = false;
    sound().PlayEffect("common_btn_in", 0.5f);
    EXPECT_EQ(SoundObjects(), (std::vector<std::string>{"(Audio) sfx_care", "(Audio) common_btn_in"}));
    const AudioSource* care = sound().gameObject().GetChild(0).GetComponent<AudioSource>();
    EXPECT_FLOAT_EQ(care->volume(), 0.3f);
    EXPECT_FALSE(care->loop);
    EXPECT_EQ(Plays("sfx_care"), 1u);

    // The shipped effects last 1 s: 60 frames.
    Ref<platform::GameObject> effect = sound().gameObject().GetChild(0);
    // The sound is still there after 59 frames and gone after the 60th. The Ref can be asked about
    // an object that no longer exists, which a plain reference could not.
    engine().RunFrames(59);
    EXPECT_TRUE(effect.alive());
    engine().Step();
    EXPECT_FALSE(effect.alive());
    EXPECT_TRUE(SoundObjects().empty());
}

TEST_F(Sound, StopEffectSoundEndsTheEffectsAndKeepsBothBackgroundLayers) {
    // Called only to make the game state; without it neither background layer would start.
    world();
    sound().PlayBGM(SoundList::sound_bgm_lobby);
    sound().PlaySubBGM(SoundList::sound_lobby_amb_default);
    sound().PlayEffect(SoundList::sound_play_explore_sfx_go);
    sound().PlaySound(SoundList::sound_common_sfx_tooltip, 1.f);
    // Ends sounds started by PlayEffect and by PlaySound alike. The Step after it lets the
    // destroyed objects go.
    sound().StopEffectSound();
    engine().Step();
    EXPECT_EQ(SoundObjects(),
              (std::vector<std::string>{"(Audio) bgm_lobby_default", "(Audio) lobby_amb_default"}));
    EXPECT_TRUE(sound().activeBGM->isPlaying());
    EXPECT_TRUE(sound().activeSubBGM->isPlaying());
}

// The music layer and the second layer behave alike, each on its own source.
struct LayerCalls {
    const char* name;
    // The play functions are overloaded; the type of each pointer picks the version with or
    // without a volume.
    void (SoundManager::*play)(std::string_view);
    void (SoundManager::*playAt)(std::string_view, float);
    void (SoundManager::*pause)();
    void (SoundManager::*resume)();
    void (SoundManager::*stop)();
    // Points to the manager's member rather than to a source, so reading it through the manager
    // gives the layer's source of that moment, even after a change of track.
    Ref<AudioSource> SoundManager::*active;
    // The other layer, which plays along to show that nothing here touches it.
    void (SoundManager::*playOther)(std::string_view);
    void (SoundManager::*stopOther)();
    Ref<AudioSource> SoundManager::*other;
};

TEST_F(Sound, EachBackgroundLayerKeepsItsTrackReplacesAnotherAndPausesOnlyItsOwnSource) {
    // The two rows mirror each other: what is under test in one is the bystander in the other.
    const LayerCalls layers[] = {
        {"music", &SoundManager::PlayBGM, &SoundManager::PlayBGM, &SoundManager::PauseBGM,
         &SoundManager::ResumeBGM, &SoundManager::StopBGM, &SoundManager::activeBGM,
         &SoundManager::PlaySubBGM, &SoundManager::StopSubBGM, &SoundManager::activeSubBGM},
        {"sub", &SoundManager::PlaySubBGM, &SoundManager::PlaySubBGM, &SoundManager::PauseSubBGM,
         &SoundManager::ResumeSubBGM, &SoundManager::StopSubBGM, &SoundManager::activeSubBGM,
         &SoundManager::PlayBGM, &SoundManager::StopBGM, &SoundManager::activeBGM},
    };
    world();
    for (const LayerCalls& layer : layers) {
        SCOPED_TRACE(layer.name);
        SoundManager& s = sound();
        (s.*layer.playOther)("bgm_title_rain");
        // Cleared after the other layer has started. Both rounds play the same clips, so without
        // this the second round would count the plays of the first.
        engine().System<platform::AudioSystem>().ClearLog();

        (s.*layer.playAt)("bgm_lobby_default", 0.4f);
        const Ref<AudioSource> first = s.*layer.active;
        // Lets the track move on from 0, so that the time check below can tell a track that was
        // kept from one that was restarted.
        engine().RunFrames(10);
        (s.*layer.play)("bgm_lobby_default");
        // Asking for the track that is already playing changes nothing: same source, volume still
        // 0.4 and one play counted.
        EXPECT_EQ(s.*layer.active, first);
        EXPECT_FLOAT_EQ(first->volume(), 0.4f);
        EXPECT_GT(first->time(), 0.f);
        EXPECT_EQ(Plays("bgm_lobby_default"), 1u);
        EXPECT_TRUE(first->loop);

        (s.*layer.pause)();
        EXPECT_TRUE(first->isPaused());
        // The other layer must play on while this one is paused.
        EXPECT_TRUE((s.*layer.other)->isPlaying());
        (s.*layer.resume)();
        EXPECT_TRUE(first->isPlaying());

        // Music switched off: nothing starts and what plays goes on.
        world().isBGMmute = true;
        (s.*layer.play)("bgm_synopsis_default");
        (s.*layer.playAt)("bgm_synopsis_default", 1.f);
        EXPECT_EQ(s.*layer.active, first);
        EXPECT_TRUE(first->isPlaying());
        world().isBGMmute = false;

        // Another track: the old one is stopped and on its way out before the new one plays.
        (s.*layer.play)("bgm_play_explore_result");
        // The sound ends at once, but its object is only marked here and goes with the next Step.
        EXPECT_FALSE(first->isPlaying());
        EXPECT_TRUE(first->gameObject().destroyRequested());
        engine().Step();
        EXPECT_FALSE(first.alive());
        EXPECT_EQ(SoundObjects(),
                  (std::vector<std::string>{"(Audio) bgm_title_rain", "(Audio) bgm_play_explore_result"}));

        // Stopped and played again in one frame: the track starts anew.
        (s.*layer.stop)();
        (s.*layer.play)("bgm_play_explore_result");
        // The stopped source was still there when the track was asked for again. Taking it for the
        // current one would leave silence after this Step; a second counted play shows a new
        // start.
        engine().Step();
        ASSERT_TRUE((s.*layer.active).alive());
        EXPECT_TRUE((s.*layer.active)->isPlaying());
        EXPECT_EQ(Plays("bgm_play_explore_result"), 2u);

        (s.*layer.stop)();
        engine().Step();
        // The layer's reference goes dead with its object, so whoever reads the source has to ask
        // alive() first.
        EXPECT_FALSE((s.*layer.active).alive());
        (s.*layer.pause)();  // nothing to pause or resume any more
        (s.*layer.resume)();
        EXPECT_TRUE((s.*layer.other)->isPlaying());
        (s.*layer.stopOther)();
        // Empties the manager, so that the second round starts with no sound objects.
        engine().Step();
        EXPECT_TRUE(SoundObjects().empty());
    }
}

TEST_F(Sound, ANameWithoutAClipIsWarnedOfOnEveryCallAndNeverCached) {
    // With the game state made and nothing muted, a missing clip is the only reason left for
    // silence.
    world();
    platform::LogCapture log;
    sound().PlaySound("no_such_sound", 1.f);
    sound().PlayEffect("no_such_sound");
    sound().PlaySubSound("no_such_sound", 1.f, true);
    sound().PlayBGM("no_such_sound");
    // Four calls through four different functions give four equal warnings; a repeat is not held
    // back.
    EXPECT_EQ(log.Texts(LogLevel::Warning),
              std::vector<std::string>(4, "[SoundManager] 사운드 로드 실패: no_such_sound"));
    // A failed lookup leaves no entry behind; a stored miss would hide the clip registered below.
    EXPECT_EQ(sound().cachedClips(), 0u);
    EXPECT_TRUE(SoundObjects().empty());
    EXPECT_FALSE(sound().activeSubBGM.alive());

    // Looked up afresh each time: a clip that turns up later plays, and is cached from then on.
    engine().System<platform::AudioClipManifest>().Register("Sounds/no_such_sound", 0.2f);
    // The clip is registered under the path "Sounds/no_such_sound" but asked for by its bare name.
    sound().PlaySound("no_such_sound", 1.f);
    EXPECT_EQ(SoundObjects(), std::vector<std::string>{"(Audio) no_such_sound"});
    EXPECT_EQ(sound().cachedClips(), 1u);
    // Still the four warnings from before, as the lookup that succeeded adds none.
    EXPECT_EQ(log.Texts(LogLevel::Warning).size(), 4u);
}

TEST_F(Sound, ThePreloadsPreloadNothingMarkTheSoundsPreloadedAndReportFullProgress) {
    using Preload = platform::Task<void> (SoundManager::*)(SoundManager::ProgressCallback);
    for (const Preload preload : {&SoundManager::PreloadEssentialSounds, &SoundManager::PreloadAllSounds}) {
        // A new manager in each round; the preloaded mark of the first round must not carry over
        // to the second.
        SoundManager& fresh = sound();
        EXPECT_FALSE(fresh.IsSoundPreloaded());
        platform::LogCapture log;
        std::vector<float> reported;
        const platform::Task<void> withCallback =
            (fresh.*preload)([&reported](float p) { reported.push_back(p); });
        // The task is already complete when the call returns, with no engine step in between.
        EXPECT_TRUE(withCallback.IsCompleted());
        EXPECT_TRUE(fresh.IsSoundPreloaded());
        // One report of 1 and no steps on the way.
        EXPECT_EQ(reported, std::vector<float>{1.f});
        // An empty callback is allowed and must not be called.
        const platform::Task<void> without = (fresh.*preload)({});
        EXPECT_TRUE(without.IsCompleted());
        EXPECT_EQ(log.Texts(LogLevel::Info).size(), 2u);
        EXPECT_TRUE(log.Contains(LogLevel::Info, "[SoundManager] "));
        EXPECT_EQ(fresh.cachedClips(), 0u);

        // Destroy alone only asks for the removal; the Step carries it out before the next round
        // fetches the manager.
        platform::Object::Destroy(fresh.gameObject());
        engine().Step();
    }
}

}  // namespace
