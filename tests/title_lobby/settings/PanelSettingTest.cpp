/*
 * Opens the settings screen inside a started lobby, presses its buttons by path, and compares what
 * each press leaves in the screen's flags, the World, the stored preferences, the knobs and the
 * sounds heard. The stored music and sound keys hold the muted state, so true goes with a switch
 * shown off. ShowSettings runs enough frames for the slide-in to end before a button is pressed.
 * Where a test checks sounds, it first calls SoundsSince and drops the result, so that the next
 * call gives just what came after.
 */
#include "title_lobby/settings/PanelSetting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game_state/screens/IPanelSetting.h"
#include "game_state/util/Prefs2.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "tests/title_lobby/lobby/LobbyDoubles.h"
#include "tests/title_lobby/settings/SettingsFixture.h"
#include "title_lobby/intro/SynopsisController.h"
#include "title_lobby/settings/PanelSettingLanguage.h"
#include "title_lobby/settings/PanelSettingSwitch.h"

namespace campz::test {
namespace {

class PanelSettingTest : public SettingsFixture {
protected:
    // The lobby is up, for the default Android target, before a test body starts. A test that
    // needs another target has to call Restart and StartLobby itself.
    PanelSettingTest() { StartLobby(); }

    // The knob's x tells the shown state: plus kKnobX is on, minus kKnobX is off.
    static float KnobX(const PanelSettingSwitch& button) {
        return button.buttonStwitch->gameObject().transform().localPosition().x;
    }
    bool Played(const std::vector<std::string>& sounds, const std::string& clip) {
        return std::find(sounds.begin(), sounds.end(), clip) != sounds.end();
    }
};

TEST_F(PanelSettingTest, TheScreenSlidesInWithTheSwitchesFromTheStoredKeysAndGoesOutAtOnce) {
    // Written before the screen is activated, because the switches take their state from the keys
    // as it shows. The music key is left unset, which gives one switch of each state.
    Prefs2::SetBool(PanelSetting::kSoundKey, true);
    settings().gameObject().SetActive(true);
    // A single frame catches the slide on its way: the dimmer is not yet opaque and the panel is
    // still right of its resting place at 0. The 16 frames after it finish both.
    driver().Step();
    ASSERT_EQ(PanelSetting::Instance(), &settings());
    EXPECT_EQ(IPanelSetting::slot.get(), &settings());
    EXPECT_LT(settings().backDim->alpha(), 1.f);
    EXPECT_GT(settings().panelRight->transform().anchoredPosition().x, 0.f);
    driver().Run(16);
    EXPECT_FLOAT_EQ(settings().backDim->alpha(), 1.f);
    EXPECT_FLOAT_EQ(settings().panelRight->transform().anchoredPosition().x, 0.f);

    // No key means on; 1 means muted, shown off.
    EXPECT_FALSE(settings()._bBGM);
    EXPECT_TRUE(settings()._bSound);
    EXPECT_FLOAT_EQ(KnobX(*settings().buttonStwitchBgm), PanelSettingSwitch::kKnobX);
    EXPECT_EQ(settings().buttonStwitchBgm->background->sprite(), settings().buttonStwitchBgm->spriteBgOn);
    EXPECT_FLOAT_EQ(KnobX(*settings().buttonStwitchSound), -PanelSettingSwitch::kKnobX);
    EXPECT_EQ(settings().buttonStwitchSound->buttonStwitch->sprite(),
              settings().buttonStwitchSound->spriteStwitchOff);
    EXPECT_TRUE(settings().bgLarge->activeSelf() && settings().bottom->activeSelf());
    EXPECT_FALSE(settings().bgSmall->activeSelf());

    // No frame runs between hiding and the checks, so the reset must be immediate. It leaves the
    // panel at kPanelOutX, ready to slide in at the next showing.
    settings().gameObject().SetActive(false);
    EXPECT_FLOAT_EQ(settings().backDim->alpha(), 0.f);
    EXPECT_FLOAT_EQ(settings().panelRight->transform().anchoredPosition().x, PanelSetting::kPanelOutX);
}

TEST_F(PanelSettingTest, TheWebPageShowsTheSmallBackgroundWithAWiderMargin) {
    EXPECT_FLOAT_EQ(settings().layoutBottomMargin, 0.f);
    // The target is set as the lobby starts, so the Android app from the constructor has to end
    // first. From here on settings() gives the screen of the new lobby.
    Restart();
    StartLobby(platform::BuildTarget::Web);
    ShowSettings();
    EXPECT_TRUE(settings().bgSmall->activeSelf());
    EXPECT_FALSE(settings().bgLarge->activeSelf() || settings().bottom->activeSelf());
    EXPECT_FLOAT_EQ(settings().layoutBottomMargin, PanelSetting::kWebBottomMargin);
}

TEST_F(PanelSettingTest, ShowingOfflineWarnsAboutTheNetwork) {
    // The network is cut before the screen shows, since showing it is what raises the warning.
    // Exactly one may appear.
    driver().engine().application().internetReachability(platform::NetworkReachability::NotReachable);
    ShowSettings();
    EXPECT_EQ(CountChildren(*lobby().canvasPanels, LobbyController::kNetworkWarning), 1);
}

TEST_F(PanelSettingTest, TheMusicSwitchMutesAndRestartsTheLobbyMusic) {
    ShowSettings();
    ASSERT_EQ(Music(), "bgm_lobby_default");
    SoundsSince();
    ASSERT_TRUE(PressContent("btnBGM"));
    // The flag, the World's mute and the stored key change with the press itself; the knob alone
    // needs frames, and seven are enough to cross from plus to minus kKnobX.
    EXPECT_TRUE(settings()._bBGM && world().isBGMmute && Prefs2::GetBool(PanelSetting::kBgmKey));
    EXPECT_EQ(Music(), "");
    // The second music source may be gone or just stopped, and both count as silence. It is tested
    // for being alive before it is dereferenced.
    EXPECT_FALSE(SoundManager::Instance()->activeSubBGM.alive() &&
                 SoundManager::Instance()->activeSubBGM->isPlaying());
    driver().Run(7);
    EXPECT_FLOAT_EQ(KnobX(*settings().buttonStwitchBgm), -PanelSettingSwitch::kKnobX);
    EXPECT_TRUE(Played(SoundsSince(), "common_btn_option"));

    ASSERT_TRUE(PressContent("btnBGM"));
    // One false over an "or" of the three demands that each of them is cleared.
    EXPECT_FALSE(settings()._bBGM || world().isBGMmute || Prefs2::GetBool(PanelSetting::kBgmKey));
    driver().Run(7);
    EXPECT_FLOAT_EQ(KnobX(*settings().buttonStwitchBgm), PanelSettingSwitch::kKnobX);
    EXPECT_EQ(Music(), "bgm_lobby_default");
    // Switching the music back on brings back the ambience as well as the main track.
    EXPECT_TRUE(Played(SoundsSince(), "lobby_amb_default"));
}

TEST_F(PanelSettingTest, TheSoundSwitchMutesTheEffectsOnlyAndThePushFlagIsStoredAtOnce) {
    ShowSettings();
    ASSERT_TRUE(PressContent("btnSound"));
    EXPECT_TRUE(settings()._bSound && world().isSOUNDmute && Prefs2::GetBool(PanelSetting::kSoundKey));
    driver().Run(7);
    EXPECT_FLOAT_EQ(KnobX(*settings().buttonStwitchSound), -PanelSettingSwitch::kKnobX);
    // The lobby music still plays while the effects are muted, so the two mutes are independent.
    EXPECT_EQ(Music(), "bgm_lobby_default");
    ASSERT_TRUE(PressContent("btnSound"));
    EXPECT_FALSE(settings()._bSound || world().isSOUNDmute || Prefs2::GetBool(PanelSetting::kSoundKey));

    // Closed by the back key afterwards, the change is kept all the same.
    ASSERT_TRUE(PressContent("btnPush"));
    EXPECT_TRUE(settings()._bPush && world().isPush && Prefs2::GetBool(PanelSetting::kPushKey));
    // Hidden directly and not through btnClose, so the close button's saving cannot be what kept
    // the flag.
    settings().gameObject().SetActive(false);
    ShowSettings();
    EXPECT_TRUE(settings()._bPush);
    ASSERT_TRUE(PressContent("btnPush"));
    EXPECT_FALSE(world().isPush || Prefs2::GetBool(PanelSetting::kPushKey));
}

TEST_F(PanelSettingTest, CloseBringsTheMenusInSavesChecksTheSideMenuAndHides) {
    RecordingBadges& badges = platform::GameObject::Create("badges").AddComponent<RecordingBadges>();
    // The menus are sent out first; otherwise bMenuOut would be false from the start and the check
    // after closing would prove nothing.
    lobby().MenuOut(0.2f);
    ShowSettings();
    ASSERT_TRUE(lobby().bMenuOut);
    SoundsSince();
    ASSERT_TRUE(PressContent("btnClose"));
    EXPECT_FALSE(settings().gameObject().activeSelf());
    EXPECT_FALSE(lobby().bMenuOut);
    EXPECT_TRUE(lobby().menuTop->activeSelf());
    // The whole list is compared, so a second check of the side menu, or another call, fails too.
    EXPECT_EQ(badges.calls, std::vector<std::string>{"Check_HiddenMenu"});
    // No press changed the push flag here, so the test asks that the stored value agrees with it,
    // whatever it is.
    EXPECT_TRUE(Prefs2::GetBool(PanelSetting::kPushKey) == settings()._bPush);
    EXPECT_TRUE(Played(SoundsSince(), "common_btn_close"));
}

TEST_F(PanelSettingTest, TheLanguageButtonFollowsTheLanguageOnlyWhileTheScreenShows) {
    ASSERT_TRUE(localization().currentLanguage("English"));
    ShowSettings();
    EXPECT_EQ(settings().buttonLanguageText->text(), "English");
    // The label follows at once, with no frame run. While the screen is hidden the change to
    // French does not reach it, and it keeps "Deutsch" until the next showing reads the language
    // again.
    ASSERT_TRUE(localization().currentLanguage("German"));
    EXPECT_EQ(settings().buttonLanguageText->text(), "Deutsch");
    settings().gameObject().SetActive(false);
    ASSERT_TRUE(localization().currentLanguage("French"));
    EXPECT_EQ(settings().buttonLanguageText->text(), "Deutsch");
    ShowSettings();
    EXPECT_EQ(settings().buttonLanguageText->text(), "Français");
}

TEST_F(PanelSettingTest, TheLanguagePanelIgnoresIndexesOutsideTheListAndClosesOnAChoice) {
    // Korean is the language of button 0, which makes the later press on that button a choice of
    // the current language.
    ASSERT_TRUE(localization().currentLanguage("Korean"));
    ShowSettings();
    ASSERT_TRUE(PressContent("btnLanguage"));
    PanelSettingLanguage& panel = *settings().panelLanguage;
    ASSERT_TRUE(panel.gameObject().activeSelf());
    SoundsSince();

    // Both indexes lie outside the list, one below and one above. They must neither close the
    // panel nor make a sound.
    for (const int index : {-1, 10}) {
        panel.OnClickLanguage(index);
        EXPECT_TRUE(panel.gameObject().activeSelf()) << index;
    }
    EXPECT_TRUE(SoundsSince().empty());

    // The current language only sounds and closes.
    int changes = 0;
    // Subscribed after Korean was set, so that setting is not counted and zero means the press
    // itself announced nothing.
    const platform::Subscription counting =
        localization().languageChanged.Subscribe([&changes](const std::string&) { ++changes; });
    ASSERT_TRUE(PressScreen("PanelSettingLanguage/btnLanguage0"));
    EXPECT_FALSE(panel.gameObject().activeSelf());
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(SoundsSince(), std::vector<std::string>{"common_btn_option"});

    ASSERT_TRUE(PressContent("btnLanguage"));
    ASSERT_TRUE(PressScreen("PanelSettingLanguage/btnLanguage4"));
    EXPECT_EQ(localization().currentLanguage(), "Japanese");
    EXPECT_EQ(settings().buttonLanguageText->text(), "日本語");
    EXPECT_FALSE(panel.gameObject().activeSelf());
    ASSERT_TRUE(PressContent("btnLanguage"));
    ASSERT_TRUE(PressScreen("PanelSettingLanguage/btnClose"));
    EXPECT_FALSE(panel.gameObject().activeSelf());
}

TEST_F(PanelSettingTest, TheIntroReplaysOverTheLobbyWithTheCameraAndMusicOff) {
    // The test makes its own camera with the main camera's tag, to see the replay turn it off.
    platform::GameObject& holder = platform::GameObject::Create("Main Camera");
    holder.tag("MainCamera");
    platform::Camera& camera = holder.AddComponent<platform::Camera>();
    ShowSettings();
    ASSERT_TRUE(PressContent("horizontalLayoutGroup/btnSynopsis"));
    // The camera is off right after the press, while the intro's controller is looked for after
    // one more frame.
    EXPECT_FALSE(camera.enabled());
    driver().Step();
    EXPECT_NE(platform::Object::FindFirstObjectByType<SynopsisController>(), nullptr);
    // Silence or another track both pass; what may not go on is the lobby music.
    EXPECT_NE(Music(), "bgm_lobby_default");
}

TEST_F(PanelSettingTest, MissionAndCallCentreOnlySound) {
    ShowSettings();
    SoundsSince();
    ASSERT_TRUE(PressContent("horizontalLayoutGroup/btnMission"));
    ASSERT_TRUE(PressContent("horizontalLayoutGroup/btnCallCenter"));
    // Two presses give exactly two sounds, and the screen stays open.
    EXPECT_EQ(SoundsSince(), (std::vector<std::string>{"common_btn_in", "common_btn_in"}));
    EXPECT_TRUE(settings().gameObject().activeSelf());
}

}  // namespace
}  // namespace campz::test
