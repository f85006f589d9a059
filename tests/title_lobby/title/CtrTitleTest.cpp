/*
 * Runs the title scene from its first frame to the scene after it and checks the order of its
 * steps by the driver's log, the bar's captions and the stored preferences. A bearer token decides
 * whether the player's data is loaded from the server or the device's data is used. A failed step
 * is logged and the run goes on. Tests that look at a moment before the login's end set holdLogin
 * before opening the title and clear it to let the sequence continue. Faults, tokens and options
 * must likewise be in place before OpenTitle.
 */
#include "title_lobby/title/CtrTitle.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/Managers.h"
#include "framework/interfaces/IMailManager.h"
#include "framework/interfaces/IRemoteAssetManager.h"
#include "game_state/loading/LocalizedLoadingText.h"
#include "game_state/network/MgrNetwork.h"
#include "game_state/records/PlayerInfo.h"
#include "game_state/screens/IMgrNewItems.h"
#include "game_state/sound/SoundManager.h"
#include "game_state/world/World.h"
#include "platform/Engine.h"
#include "platform/device/UrlOpener.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "tests/support/BundleSource.h"
#include "tests/support/TempDir.h"
#include "tests/title_lobby/CountingBadges.h"
#include "tests/title_lobby/title/CtrTitleFixture.h"
#include "title_lobby/mail/MailService.h"

namespace campz::test {
namespace {

// Counts the loads of the player's data as the scripted server saw them: none is expected without
// a token and one with it.
std::size_t UserDataGets(ScreenDriver& driver) {
    std::size_t gets = 0;
    for (const auto& request : driver.server().requests()) {
        gets += request.method == "GET" && request.path == "/api/user-data" ? 1 : 0;
    }
    return gets;
}

// Which of the texts the log's lines hold, in the log's order (each line counted once).
std::vector<std::string> Steps(const ScreenDriver& driver, const std::vector<std::string>& texts) {
    std::vector<std::string> steps;
    for (const std::string& line : driver.log()) {
        for (const std::string& text : texts) {
            if (line.find(text) != std::string::npos) {
                // A line gives just the first listed text it contains, but a text found on several
                // lines is added for each of them. Comparing the whole result therefore catches a
                // repeated step as well as a wrong order.
                steps.push_back(text);
                break;
            }
        }
    }
    return steps;
}

// The trigger cases below use lambdas that get the fixture by reference. They stand outside the
// class, so what they call, including the inherited driver and title, has to be public.
class CtrTitleTest : public CtrTitleFixture {
protected:
    // Counts the side-menu recomputations a change of the unclaimed count gives from now on.
    CountingBadges& Badges() {
        platform::GameObject& lobby = platform::GameObject::Create("MgrNewItems");
        // The counter has to outlive the change of scene, because one test changes the unclaimed
        // count after the synopsis has loaded.
        platform::Object::DontDestroyOnLoad(lobby);
        CountingBadges& badges = lobby.AddComponent<CountingBadges>();
        IMgrNewItems::slot.Fill(badges);
        return badges;
    }
    // Raises the mail manager's event directly, with no server answer needed. The tests look at
    // how many recomputations follow, not at the 3.
    void ChangeUnclaimedCount() { OrvaneLib::Managers::Mail()->OnUnclaimedMailCount().Invoke(3); }

public:
    // The privacy panel, shown (the scene keeps it hidden).
    platform::GameObject& ShowPrivacyPanel() {
        platform::GameObject* panel = platform::GameObject::Find("Canvas_Title")->FindChild("PanelGDPRInfo");
        panel->SetActive(true);
        return *panel;
    }
    using CtrTitleFixture::driver;
    using CtrTitleFixture::title;
};

TEST_F(CtrTitleTest, TheLoginIsAwaitedAndWithoutATokenTheTitleGoesOnWithTheDevicesData) {
    // Held before the title opens, so the run stops at the login and the state before it can be
    // checked at leisure.
    account().holdLogin = true;
    OpenTitle();
    driver().Run(30);
    // Up to the login: the framework is up, saving and sounds are allowed, the music plays, and the bar
    // tells of the login.
    EXPECT_NE(OrvaneLib::Managers::Mail(), nullptr);
    EXPECT_TRUE(World::Instance()->bStart);
    EXPECT_FALSE(driver().Lines("sound bgm_title_default").empty());
    EXPECT_FALSE(driver().Lines("sound bgm_title_rain").empty());
    EXPECT_EQ(Caption(), "로그인 중...");
    // The mark is already stored while _isFirstLaunch is still true, so the flag tells how the
    // launch began and not what the preference says now.
    EXPECT_EQ(driver().engine().preferences().GetInt("InitLoad"), 1);
    EXPECT_TRUE(title()->_isFirstLaunch);
    EXPECT_FALSE(World::Instance()->IsInitialized());
    EXPECT_TRUE(driver().Lines(std::string(CtrTitle::kNoTokenWarning)).empty());

    CountingBadges& badges = Badges();
    account().holdLogin = false;
    ASSERT_TRUE(driver().RunUntilLogged("account login done"));
    // The title takes up the login's result after the line is logged, so one more frame runs
    // before its effects are checked.
    driver().Step();
    EXPECT_FALSE(driver().Lines("log warning " + std::string(CtrTitle::kNoTokenWarning)).empty());
    EXPECT_TRUE(World::Instance()->IsInitialized());
    EXPECT_EQ(Caption(), "로그인 완료!");
    const long done = driver().frame();
    ASSERT_TRUE(driver().RunUntil([this] { return Caption().empty(); }));
    // The closing caption stays for 300 ms, which is 18 frames at 60 a second; one frame either
    // way is allowed.
    EXPECT_NEAR(driver().frame() - done, 18, 1);

    ASSERT_TRUE(driver().RunUntilScene(CtrTitle::kSynopsisScene));
    EXPECT_EQ(UserDataGets(driver()), 0u);
    // Without a token the mail service is not started, so nothing turns the changed count into a
    // recomputation.
    ChangeUnclaimedCount();
    EXPECT_EQ(badges.menus, 0);
    EXPECT_EQ(driver().Lines("sound title_btn_start").size(), 1u);
    // The observable steps in their order, through the start step's fade to the story intro.
    EXPECT_EQ(Steps(driver(), {"[Mode] LiveMode", "account login Guest", "HasBearerToken=false",
                               "title_btn_start", "load begins", "scene Synopsis"}),
              (std::vector<std::string>{"[Mode] LiveMode", "account login Guest", "HasBearerToken=false",
                                        "title_btn_start", "load begins", "scene Synopsis"}));
}

TEST_F(CtrTitleTest, WithATokenTheServerLoadIsAwaitedAndTheMailServiceStartsOnce) {
    account().bearerToken = "token";
    OpenTitle();
    ASSERT_TRUE(driver().RunUntilLogged("sound title_btn_start"));
    // Checked at the moment the start sound is logged: the request has been made by then, so the
    // start step came after the server load.
    EXPECT_EQ(UserDataGets(driver()), 1u);
    EXPECT_TRUE(driver().Lines(std::string(CtrTitle::kNoTokenWarning)).empty());
    EXPECT_TRUE(driver().Lines("LoadServerDataAsync failed").empty());

    CountingBadges& badges = Badges();
    ChangeUnclaimedCount();
    // One change must give one recomputation. A mail service started twice would listen twice and
    // give two.
    EXPECT_EQ(badges.menus, 1);
    ASSERT_TRUE(driver().RunUntilScene(CtrTitle::kSynopsisScene));
}

// A failed step is logged naming it, and the run goes on to the next scene on the device's data.
TEST_F(CtrTitleTest, AFailedStepIsLoggedAndTheNextSceneStillLoads) {
    // Each case pairs the step name expected in the warning with a way to make that step fail.
    const struct {
        const char* step;
        std::function<void(ScreenDriver&)> fail;
    } cases[] = {
        {"Managers.InitAsync", [](ScreenDriver& d) { d.FailStartStep("Promotion"); }},
        // Before the account manager's step: no account manager counts as no token.
        {"Managers.InitAsync", [](ScreenDriver& d) { d.FailStartStep("RemoteAssets"); }},
        {"LoginAsync", [](ScreenDriver& d) { d.account()->loginFault = "no provider today"; }},
        {"MgrNetwork.LoadServerDataAsync",
         [](ScreenDriver& d) {
             // The load has nothing to load the save through.
             d.account()->bearerToken = "token";
             // The token lets the run get as far as the server load, and leaving out the data
             // store then makes the load itself fail.
             d.LeaveOutStartStep("DataStore");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        // The faults are set on the driver, which Restart replaces, so each is applied after the
        // restart and before the title opens.
        Restart();
        c.fail(driver());
        OpenTitle();
        ASSERT_TRUE(driver().RunUntilScene(CtrTitle::kSynopsisScene));
        EXPECT_FALSE(driver().Lines("log warning [CtrTitle] " + std::string(c.step) + " failed").empty());
        // Even after a failed step the World ends up initialized, which the next scene can rely
        // on.
        EXPECT_TRUE(World::Instance()->IsInitialized());
    }
}

TEST_F(CtrTitleTest, ThePlayersSurvivorsChooseTheNextSceneAndItsLoadingScreen) {
    OpenTitle();
    ASSERT_TRUE(driver().RunUntilLogged("sound title_btn_start"));
    // Added after the start sound and still in time, so the choice of the next scene reads the
    // list on leaving. One default entry is enough, as only an empty list leads to the synopsis.
    World::Instance()->listPlayer.push_back(std::make_shared<PlayerInfo>());
    ASSERT_TRUE(driver().RunUntilScene(CtrTitle::kLobbyScene));
    EXPECT_FALSE(driver().Lines("scene Lobby Main | loading screen on").empty());

    Restart();
    OpenTitle();
    ASSERT_TRUE(driver().RunUntilScene(CtrTitle::kSynopsisScene));
    EXPECT_FALSE(driver().Lines("scene Synopsis | loading screen off").empty());
    // The restart began a new log, so the lobby's loading screen from the first half cannot show
    // up here.
    EXPECT_TRUE(driver().Lines("loading screen on").empty());
}

TEST_F(CtrTitleTest, InitLoadIsWrittenAtAFirstLaunchAndAgainOnLeaving) {
    driver().engine().preferences().SetInt("InitLoad", 1);
    OpenTitle();
    EXPECT_FALSE(title()->_isFirstLaunch);
    ASSERT_TRUE(driver().RunUntilLogged("sound title_btn_start"));
    // The 1 stored above would hide a second write. With the key deleted after the start, finding
    // it again proves that leaving the title writes it.
    driver().engine().preferences().DeleteKey("InitLoad");
    ASSERT_TRUE(driver().RunUntilScene(CtrTitle::kSynopsisScene));
    EXPECT_EQ(driver().engine().preferences().GetInt("InitLoad"), 1);
}

TEST_F(CtrTitleTest, MutedMusicPlaysNeitherTheTitleMusicNorTheRain) {
    // Muted before the title opens, because its music begins long before the login ends.
    World::Instance()->isBGMmute = true;
    OpenTitle();
    ASSERT_TRUE(driver().RunUntilScene(CtrTitle::kSynopsisScene));
    EXPECT_TRUE(driver().Lines("sound bgm_").empty());
    // The music mute leaves the effects alone: the start button's sound is still heard.
    EXPECT_EQ(driver().Lines("sound title_btn_start").size(), 1u);
}

TEST_F(CtrTitleTest, TheLoadingWordCyclesItsDotsUntilTheNoticeIsIn) {
    account().holdLogin = true;
    OpenTitle();
    std::vector<std::string> seen;
    for (int n = 0; n < 4; ++n) {
        seen.push_back(LoadingWord());
        // The word changes every 24 frames, or 0.4 s. Sampling at frames 0, 24, 48 and 72 gives
        // the dot steps 0, 1, 2 and 0 again.
        driver().Run(24);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{
                        LocalizedLoadingText::FormatDots(0), LocalizedLoadingText::FormatDots(1),
                        LocalizedLoadingText::FormatDots(2), LocalizedLoadingText::FormatDots(0)}));
    account().holdLogin = false;
    ASSERT_TRUE(driver().RunUntilLogged("sound title_btn_start"));
    EXPECT_EQ(LoadingWord(), "");
}

// Whichever comes first of the sequence's end, the privacy panel's OK and the social button's reset, the
// start step runs once.
TEST_F(CtrTitleTest, TheStartStepRunsOnceWhicheverTriggerComesFirst) {
    // Each case fires its trigger while the login is held, and the sequence's end then comes as
    // the second one. In the first case nothing fires early, so the sequence's end is alone.
    const struct {
        const char* trigger;
        std::function<void(CtrTitleTest&)> first;
    } cases[] = {
        {"the sequence's end", [](CtrTitleTest&) {}},
        {"ResetFBPage on a first launch", [](CtrTitleTest& t) { t.title()->ResetFBPage(); }},
        {"the privacy OK",
         [](CtrTitleTest& t) {
             t.ShowPrivacyPanel();
             // The box has to be ticked first, since the OK button takes no press before that.
             EXPECT_TRUE(t.driver().Press("Canvas_Title/PanelGDPRInfo/btnCheck"));
             EXPECT_TRUE(t.driver().Press("Canvas_Title/PanelGDPRInfo/btnOK"));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.trigger);
        Restart();
        account().holdLogin = true;
        OpenTitle();
        c.first(*this);
        // Gives the early trigger time to run the start step before the login is let go and the
        // sequence arrives there too.
        driver().Run(5);
        account().holdLogin = false;
        ASSERT_TRUE(driver().RunUntilScene(CtrTitle::kSynopsisScene));
        // Two runs of the start step would log two start sounds.
        EXPECT_EQ(driver().Lines("sound title_btn_start").size(), 1u);
    }
}

TEST_F(CtrTitleTest, ThePrivacyOkDoesNothingUntilTheBoxIsTicked) {
    account().holdLogin = true;
    OpenTitle();
    platform::GameObject& panel = ShowPrivacyPanel();
    // Press reports false because the button does not accept it, and neither the panel, the start
    // flag nor the preference changes.
    EXPECT_FALSE(driver().Press("Canvas_Title/PanelGDPRInfo/btnOK"));
    driver().Run(2);
    EXPECT_TRUE(panel.activeSelf());
    EXPECT_FALSE(title()->_isStartClick);
    EXPECT_FALSE(driver().engine().preferences().HasKey("CheckGDPR"));

    EXPECT_TRUE(driver().Press("Canvas_Title/PanelGDPRInfo/btnCheck"));
    EXPECT_TRUE(panel.FindChild("btnCheck/objCheck")->activeSelf());
    EXPECT_TRUE(driver().Press("Canvas_Title/PanelGDPRInfo/btnOK"));
    EXPECT_FALSE(panel.activeSelf());
    EXPECT_TRUE(title()->_isStartClick);
    // The consent is stored by the OK, not by the tick.
    EXPECT_EQ(driver().engine().preferences().GetInt("CheckGDPR"), 1);

    // Shown again, it starts unticked; its link opens the privacy page.
    panel.SetActive(true);
    EXPECT_TRUE(driver().Press("Canvas_Title/PanelGDPRInfo/btnLink"));
    const auto& opened = driver().engine().System<platform::UrlOpener>().opened();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened.entries()[0].url, "https://campz.example/privacy");
    // The tick was on when the panel closed. Showing the panel again clears it, so the OK refuses
    // a press once more, though the consent is already stored.
    EXPECT_FALSE(panel.FindChild("btnCheck/objCheck")->activeSelf());
    EXPECT_FALSE(driver().Press("Canvas_Title/PanelGDPRInfo/btnOK"));
}

TEST_F(CtrTitleTest, TheUpdatePromptShowsTheBuildAndItsButtonOpensTheStoreAndQuits) {
    account().holdLogin = true;
    OpenTitle();
    platform::GameObject* prompt = title()->objUpdateCheck();
    ASSERT_NE(prompt, nullptr);
    EXPECT_FALSE(prompt->activeSelf());
    prompt->SetActive(true);
    // The version text is read after one frame, which gives the prompt time to fill it in.
    driver().Step();
    EXPECT_EQ(prompt->FindChild("textVersion")->GetComponent<platform::Text>()->text(),
              std::to_string(MgrNetwork::Instance()->versionCode));
    EXPECT_TRUE(driver().Press("Canvas_Title/objUpdateCheck/btnUpdate"));
    EXPECT_FALSE(prompt->activeSelf());
    const auto& opened = driver().engine().System<platform::UrlOpener>().opened();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened.entries()[0].url, "https://play.google.com/store/apps/details?id=com.campz.game");
    // Quitting is only requested here, so the driver lives on and can be asked about it.
    EXPECT_TRUE(driver().engine().application().quitRequested());
}

TEST_F(CtrTitleTest, WithoutRemoteAssetsThePreparationEndsLoadedAndTheBarHides300MsLater) {
    account().holdLogin = true;
    OpenTitle();
    // The test starts the preparation itself. With the login held, the title's own sequence does
    // not write its later captions over the ones checked here.
    const platform::Task<void> preparation = title()->_InitRemoteAssetsAndPreloadSounds();
    ASSERT_TRUE(driver().RunUntil([this] { return Caption() == "로드 완료!"; }));
    EXPECT_FLOAT_EQ(title()->loadingProgressBar->slider->value(), 1.f);
    const std::int64_t done = driver().frame();
    ASSERT_TRUE(driver().RunUntil([&preparation] { return preparation.IsCompleted(); }));
    // The caption comes first and the task completes 18 frames later, by which time the bar is
    // hidden: the 300 ms wait is part of the task.
    EXPECT_NEAR(driver().frame() - done, 18, 1);
    EXPECT_EQ(Caption(), "");
    EXPECT_TRUE(SoundManager::Instance()->IsSoundPreloaded());
}

class CtrTitleRemoteAssetsTest : public CtrTitleTest {
protected:
    // The title held at its login, the remote-asset manager started against the store.
    void OpenWithStore() {
        ScreenOptions options;
        options.remoteAssets = true;
        options.bundleStore = store.path();
        // The driver takes its options when it is built, so the app made by the fixture has to be
        // replaced to get a remote-asset manager.
        Restart(options);
        account().holdLogin = true;
        OpenTitle();
        // The framework's start is through once the title signs in.
        ASSERT_TRUE(driver().RunUntilLogged("account login"));
    }
    // Runs the preparation to its end and returns the captions in the order they were shown. A
    // frame without a caption, or with the same one as last recorded, adds nothing: the frames
    // "a", "a", "", "b" give "a", "b".
    std::vector<std::string> Prepare() {
        std::vector<std::string> captions;
        const platform::Task<void> preparation = title()->_InitRemoteAssetsAndPreloadSounds();
        EXPECT_TRUE(driver().RunUntil([&] {
            const std::string now = Caption();
            if (!now.empty() && (captions.empty() || captions.back() != now)) {
                captions.push_back(now);
            }
            return preparation.IsCompleted();
        }));
        return captions;
    }

    // Each test has its own directory, empty unless the test packs a bundle into it.
    TempDir store;
};

TEST_F(CtrTitleRemoteAssetsTest, AnAvailableStoreShowsTheDownloadOnTheBarBeforeTheSounds) {
    // Packed before the app starts, so the store is already filled when the manager starts against
    // it.
    BundleSource().Pack(store.path() / "0.1.0" / "bundles" / "0" / "live");
    OpenWithStore();
    ASSERT_TRUE(OrvaneLib::Managers::RemoteAssets()->IsAvailable());
    const std::vector<std::string> captions = Prepare();
    // At least the check, one download caption and the final one; the number of download captions
    // in between is left open.
    ASSERT_GE(captions.size(), 3u);
    EXPECT_EQ(captions.front(), "번들 확인 중...");
    // Compares just the beginning, by searching at position 0, because the rest of the caption may
    // vary.
    EXPECT_EQ(captions[1].rfind("다운로드 중...", 0), 0u) << captions[1];
    EXPECT_EQ(captions.back(), "로드 완료!");
    EXPECT_TRUE(OrvaneLib::Managers::RemoteAssets()->IsDownloadCompleted());
    EXPECT_EQ(Caption(), "");
}

// An empty store: its catalog is missing, so the check fails; the preparation goes on to the sounds.
TEST_F(CtrTitleRemoteAssetsTest, AFailingStoreCheckStillEndsLoaded) {
    OpenWithStore();
    const std::vector<std::string> captions = Prepare();
    ASSERT_FALSE(captions.empty());
    EXPECT_EQ(captions.front(), "번들 확인 중...");
    EXPECT_EQ(captions.back(), "로드 완료!");
    // With the check failed there is nothing to download, so the download caption may not appear
    // even for a frame.
    for (const std::string& caption : captions) {
        EXPECT_EQ(caption.find("다운로드 중"), std::string::npos) << caption;
    }
    EXPECT_FALSE(OrvaneLib::Managers::RemoteAssets()->IsDownloadCompleted());
    EXPECT_TRUE(SoundManager::Instance()->IsSoundPreloaded());
    EXPECT_EQ(Caption(), "");
}

// The login's answer is not looked at: only the token decides the way on.
TEST_F(CtrTitleTest, AFailedLoginGoesOnAsWithoutAToken) {
    account().loginAnswer = false;
    OpenTitle();
    ASSERT_TRUE(driver().RunUntilScene(CtrTitle::kSynopsisScene));
    EXPECT_FALSE(driver().Lines("log warning " + std::string(CtrTitle::kNoTokenWarning)).empty());
    // A login that answers false is not a failed step. Unlike a login that faults, it leaves no
    // failure warning, just the one about the token.
    EXPECT_TRUE(driver().Lines("failed, going on").empty());
}

#ifdef CAMPZ_DEBUG_OPTIONS
TEST_F(CtrTitleTest, TheDevelopmentSwitchWipesEveryPreferenceAfterTheFirstLaunchMark) {
    // An ordinary setting, stored beforehand to see that the wipe takes more than the title's own
    // mark.
    driver().engine().preferences().SetInt("SettingBGM", 1);
    // The title as a developer sets it in its scene.
    driver().engine().sceneRegistry().Register("Wiping title", [](platform::Scene& scene) {
        StartScene::BuildStartScene(scene);
        CtrTitle* title = platform::GameObject::Find("CtrTitle")->GetComponent<CtrTitle>();
        EXPECT_FALSE(title->bDeleteData);
        // Set while the scene is being built, before the title runs its first frame. OpenTitle
        // loads the regular scene, so this one is registered and loaded under its own name.
        title->bDeleteData = true;
    });
    account().holdLogin = true;
    driver().LoadScene("Wiping title");
    driver().Run(2);
    ASSERT_NE(title(), nullptr);
    EXPECT_TRUE(title()->_isFirstLaunch);
    EXPECT_FALSE(driver().engine().preferences().HasKey("SettingBGM"));
    // A first launch stores this mark, so its absence shows that the wipe came after the write;
    // _isFirstLaunch was set before and stays true.
    EXPECT_FALSE(driver().engine().preferences().HasKey("InitLoad"));
}
#endif

}  // namespace
}  // namespace campz::test
