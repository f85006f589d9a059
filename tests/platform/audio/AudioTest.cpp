#include "platform/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/audio/AudioClipManifest.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/PlaylistController.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "tests/support/EngineFixture.h"

namespace {

using platform::AudioClip;
using platform::AudioListener;
using platform::AudioSource;
using platform::GameObject;

class Audio : public campz::test::EngineFixture {
protected:
    Audio() {
        // Before the first use of the manifest, as a resources file would be.
        engine().resources().AddText("AudioClips",
                                     R"({"Sounds/common_btn_in": 0.5, "Sounds/bgm_lobby_default": 1.0,
                                         "Sounds/broken": "long", "Sounds/negative": -2})");
    }
    AudioClip Clip(std::string_view path) {
        auto clip = engine().System<platform::AudioClipManifest>().Load(path);
        EXPECT_TRUE(clip.has_value()) << path;
        return clip.value_or(AudioClip{});
    }
    platform::AudioSystem& output() { return engine().System<platform::AudioSystem>(); }

    AudioSource& source = GameObject::Create("(Audio) sound").AddComponent<AudioSource>();
};

TEST_F(Audio, TheManifestComesFromTheResourcesAndSkipsEntriesWithoutALength) {
    platform::LogCapture log;
    auto& manifest = engine().System<platform::AudioClipManifest>();
    EXPECT_EQ(manifest.size(), 2u);
    EXPECT_EQ(manifest.Load("Sounds/common_btn_in"), (AudioClip{"common_btn_in", 0.5f}));
    EXPECT_EQ(manifest.Load("Sounds/broken"), std::nullopt);
    EXPECT_EQ(manifest.Load("common_btn_in"), std::nullopt);  // a path, not a bare name
    EXPECT_EQ(log.Texts(platform::LogLevel::Warning).size(), 2u);

    EXPECT_TRUE(manifest.Register("Sounds/sfx_care", 0.3f));
    EXPECT_EQ(manifest.Load("Sounds/sfx_care")->name, "sfx_care");
    EXPECT_EQ(manifest.AddManifest("[1, 2]"), 0u);
    EXPECT_EQ(manifest.AddManifest("{not json"), 0u);
    EXPECT_EQ(manifest.size(), 3u);
}

TEST_F(Audio, AClipThatDoesNotLoopStopsAtItsEndOnUnscaledTimeAndALoopStartsOver) {
    source.clip(Clip("Sounds/common_btn_in"));
    source.Play();
    platform::Time::timeScale(0.f);  // a stopped game still hears its sounds out
    engine().RunFrames(29);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 29.0 / 60.0, 1e-6);
    engine().Step();  // 0.5 s reached in frame 30
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.time(), 0.f);
    EXPECT_EQ(output().soundingSources(), 0u);

    source.loop = true;
    source.Play();
    engine().RunFrames(45);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 15.0 / 60.0, 1e-6);
}

TEST_F(Audio, PauseHoldsASourceWhereItIsAndTheListenerPauseHoldsThemAll) {
    source.clip(Clip("Sounds/common_btn_in"));
    auto& music = GameObject::Create("music").AddComponent<AudioSource>();
    music.clip(Clip("Sounds/bgm_lobby_default"));
    source.Play();
    music.Play();
    engine().RunFrames(10);

    source.Pause();
    EXPECT_FALSE(source.isPlaying());
    engine().RunFrames(10);
    AudioListener::pause(true);
    engine().RunFrames(100);
    EXPECT_TRUE(music.isPlaying());  // held, not stopped
    EXPECT_NEAR(music.time(), 20.0 / 60.0, 1e-6);
    AudioListener::pause(false);
    source.Play();  // a paused source resumes
    EXPECT_NEAR(source.time(), 10.0 / 60.0, 1e-6);
    engine().RunFrames(19);
    EXPECT_TRUE(source.isPlaying());
    engine().Step();  // 10 + 20 frames: 0.5 s
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(output().PlayCount("common_btn_in"), 1u);  // resuming is no new play
}

TEST_F(Audio, VolumesClampAndTheMasterVolumeAndMuteScaleWhatIsHeard) {
    source.volume(1.7f);
    EXPECT_EQ(source.volume(), 1.f);
    source.volume(0.5f);
    AudioListener::volume(0.5f);
    EXPECT_FLOAT_EQ(source.effectiveVolume(), 0.25f);
    source.mute = true;
    EXPECT_EQ(source.effectiveVolume(), 0.f);
    AudioListener::volume(-1.f);
    EXPECT_EQ(AudioListener::volume(), 0.f);
}

TEST_F(Audio, ThePlayLogTellsWhatPlayedWhenOnWhichSourceAndWhetherAsAOneShot) {
    engine().RunFrames(3);
    source.clip(Clip("Sounds/bgm_lobby_default"));
    source.loop = true;
    source.volume(0.2f);
    source.Play();
    engine().Step();
    source.PlayOneShot(Clip("Sounds/common_btn_in"), 0.5f);
    EXPECT_EQ(source.oneShotsPlaying(), 1u);

    const auto& log = output().log().entries();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].frame, 3);
    EXPECT_EQ(log[0].clip, "bgm_lobby_default");
    EXPECT_EQ(log[0].sourceObject, "(Audio) sound");
    EXPECT_EQ(log[0].source, &source);
    EXPECT_TRUE(log[0].loop);
    EXPECT_FALSE(log[0].oneShot);
    EXPECT_FLOAT_EQ(log[0].volume, 0.2f);
    EXPECT_EQ(log[1].frame, 4);
    EXPECT_NEAR(log[1].unscaledTime, 4.0 / 60.0, 1e-6);
    EXPECT_TRUE(log[1].oneShot);
    EXPECT_FLOAT_EQ(log[1].volume, 0.1f);

    // The one-shot ends by itself; Stop ends everything.
    engine().RunFrames(30);
    EXPECT_EQ(source.oneShotsPlaying(), 0u);
    EXPECT_TRUE(source.isPlaying());
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(Audio, AnInactiveSourcePlaysNothingAndDeactivationStopsAPlayingOne) {
    const AudioClip music = Clip("Sounds/bgm_lobby_default");
    platform::LogCapture log;
    source.Play();  // no clip
    source.clip(music);
    source.Play();
    source.gameObject().SetActive(false);
    EXPECT_FALSE(source.isPlaying());
    source.Play();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(log.Texts(platform::LogLevel::Warning).size(), 2u);
    EXPECT_EQ(output().log().size(), 1u);

    // A destroyed source simply leaves the list of sounding ones.
    auto& other = GameObject::Create("other").AddComponent<AudioSource>();
    other.clip(music);
    other.Play();
    platform::Object::Destroy(other.gameObject());
    engine().RunFrames(2);
    EXPECT_EQ(output().soundingSources(), 0u);
}

TEST_F(Audio, ThePlaylistControllerExistsOnlyWhereASceneHasOneAndRecordsWhatItIsToldToPlay) {
    EXPECT_EQ(platform::PlaylistController::Instance(), nullptr);
    auto& playlist = GameObject::Create("PlaylistController").AddComponent<platform::PlaylistController>();
    ASSERT_EQ(platform::PlaylistController::Instance(), &playlist);
    EXPECT_EQ(playlist.currentClip(), std::nullopt);
    playlist.PlayClipByName("bgm_lobby_default");
    playlist.PlayClipByName("");
    playlist.PlayClipByName("bgm_lobby_default");
    EXPECT_EQ(playlist.currentClip(), "bgm_lobby_default");
    EXPECT_EQ(playlist.requests().size(), 2u);
}

}  // namespace
