#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/interfaces/AnalyticsLogParam.h"
#include "framework/interfaces/IAnalyticsManager.h"
#include "framework/interfaces/ILeaderboardManager.h"
#include "framework/interfaces/IUIManager.h"
#include "game_state/skills/SkillData.h"
#include "game_state/world/BattleMode_Type.h"
#include "platform/Engine.h"
#include "platform/input/KeyCode.h"
#include "platform/math/Vector2.h"
#include "platform/random/RandomSource.h"
#include "platform/random/ScriptedRandom.h"
#include "platform/scene/Behaviour.h"
#include "tests/support/BattleBot.h"
#include "tests/support/FrameLog.h"
#include "tests/support/RecordingAnalytics.h"
#include "tests/support/TempDir.h"

class CountDown;
class CtrGame;
class CtrPlayer;
class MgrEnermy;
class World;

namespace campz::test {

// What the lobby leaves for a battle, and the game state around it.
struct BattleContext {
    BattleMode_Type mode = BattleMode_Type::SearchMode;
    int32_t mapID = 101;
    int32_t day = 10;
    // Stage battles: map number from 1, stage 0 to 9, difficulty 0 to 2.
    int32_t mapNumber = 1;
    int32_t stageNumber = 0;
    int32_t stageLevel = 0;
    // The fielded survivor; no survivor at all when false. A weapon type below 0 takes the survivor's
    // own from its character row.
    bool survivor = true;
    int32_t playerID = 0;
    int32_t weaponType = -1;
    int32_t uniqueID = 4242;
    // The battle items in the survivor's three slots (indices 0 to 7, -1 empty), one of each in stock, and
    // the armour's upgrade level (each level one more hit to take).
    std::array<int32_t, 3> itemSlots{-1, -1, -1};
    int32_t levelArmor = 0;
    // Stocks and records.
    int32_t countBullet = 10;
    int32_t arcadeBestScore = 100;
    bool bulletBuff = false;
    std::vector<SkillData> skills;
    // The tutorial: finished by default.
    int32_t tutorialStep = 36;
    int32_t stateReborn = 1;
    bool bearerToken = false;
    // The real result scene "Result Search" instead of the stand-in, over a game state started as the
    // title starts it (so every save lands in the data store) with the fielded survivor among the owned
    // ones, and the framework's advert manager over the advertising SDK stand-in, whose shows the test
    // scripts; the lobbies stay stand-ins.
    bool resultScreens = false;
};

// The framework's loading overlay, kept only as shown or hidden (a close may come more than once).
class AdvertOverlay : public platform::Behaviour, public OrvaneLib::IUIManager {
public:
    void OpenLoading() override { covering_ = true; }
    void CloseLoading() override { covering_ = false; }
    bool covering() const { return covering_; }

private:
    bool covering_ = false;
};

// The platform leaderboard: each score submitted is noted.
class RecordingLeaderboard : public platform::Behaviour, public OrvaneLib::ILeaderboardManager {
public:
    platform::Task<bool> OpenAsync() override;
    platform::Task<bool> SubmitScoreAsync(std::string score) override;
    std::function<void(std::string)> onScore;
};

// A battle scene run headless: its own engine on the manual clock (1/60 s a frame) and data folder, the
// game state from a battle context, one seed (or a scripted random source), the battle scenes with
// stand-in "Result Search", "Lobby Main" and "Lobby Arcade" and a stand-in time-out panel, a script of
// inputs and calls by frame, and an event log in frame order: analytics as asked for, leaderboard scores,
// scene loads with the loading screen, the time-out panel ("panel time-out | …" with World's counters),
// the victory banners as they show ("banner PopupVictory"), sounds, toasts, time scale changes, World's
// counters at each scene change, the survivor's shots
// (game time, bullets left in the magazine, bullet mode), each attack an enemy begins ("attack t=… id=…
// kind=…"), each hit the survivor takes ("survivor hit t=… health=…", or "survivor knife t=… left=…"
// when the knife takes it), and any pooled copy other than an enemy still active kPooledLifetime of game
// time after it was taken ("pooled copy left active …"). With the result screens also the presses of their
// buttons, the advert answers and, after each frame that changed them, World's stocks as paid ("pays
// exp+12 cap+3 bullet-5").
class BattleDriver {
public:
    BattleDriver(BattleContext context, std::uint32_t seed);
    BattleDriver(BattleContext context, std::unique_ptr<platform::RandomSource> random);
    ~BattleDriver();
    BattleDriver(const BattleDriver&) = delete;
    BattleDriver& operator=(const BattleDriver&) = delete;

    // Loads the mode's battle scene; its first frame runs on the next Step.
    void Load();

    // The script, by frame number (Time::frameCount of the frame; calls run just before it).
    void HoldBack(std::int64_t fromFrame, std::int64_t frames);
    void At(std::int64_t frame, std::string label, std::function<void()> call);
    void PauseApp(std::int64_t frame);
    void ResumeApp(std::int64_t frame);
    // The survivor's controls: keys and the on-screen joystick held for a number of frames, a tap on
    // fire, fire held (pressed in every frame, released after the last), the roll, the reload and the
    // bullet switch.
    void HoldKey(platform::KeyCode key, std::int64_t fromFrame, std::int64_t frames);
    void HoldJoystick(platform::Vector2 axes, std::int64_t fromFrame, std::int64_t frames);
    void TapFire(std::int64_t frame);
    void HoldFire(std::int64_t fromFrame, std::int64_t frames);
    void Roll(std::int64_t frame);
    void Reload(std::int64_t frame);
    void SwitchBullets(std::int64_t frame);
    // A press of the bomb button of the HUD set on show; a hidden button takes no press.
    void ThrowBomb(std::int64_t frame);

    // The bot plays from a frame for a number of frames: each frame it walks to the height of the nearest
    // living enemy (its muzzle level with the enemy's head), faces it and holds fire (letting go only to
    // turn); it rolls when hit, and once a stage
    // wave is cleared it walks into the next-wave gate. Its cues, from their frame on: switch to special
    // bullets at the first frame the switch shows, and throw a bomb at the first frame the bomb button
    // shows with an enemy within kBombReach in front. Each roll, cue and gate walk is logged ("bot …").
    static constexpr float kPooledLifetime = 10.f;
    static constexpr std::int64_t kWholeRun = BattleBot::kWholeRun;
    static constexpr float kBombReach = BattleBot::kBombReach;
    void Bot(std::int64_t fromFrame, std::int64_t frames = kWholeRun);
    void BotSpecialBullets(std::int64_t frame);
    void BotBomb(std::int64_t frame);

    void Step();
    void Run(int frames);
    // Steps until the condition holds; false when it did not within the limit.
    bool RunUntil(const std::function<bool()>& condition, int maxFrames = 5'000);
    // Steps until the log has a line containing the text.
    bool RunUntilLogged(const std::string& text, int maxFrames = 5'000);
    std::int64_t frame() const;

    platform::Engine& engine() { return *engine_; }
    World& world();
    CtrGame* game();
    CountDown* countdown();
    CtrPlayer* player();
    MgrEnermy* enemies();

    const std::vector<std::string>& log() const { return log_->lines(); }
    // The lines containing the text.
    std::vector<std::string> Lines(const std::string& text) const;
    // Notes a line at the current frame.
    void Note(const std::string& line);
    // World's counters the endings touch.
    std::string WorldCounters();

    // Kills the n-th living enemy of the manager's list (from 0) through its kill hit; false when there
    // is none. A unit's death books itself.
    bool KillEnemy(std::size_t n);
    // Kills every living enemy of the list; the number killed.
    int KillAllEnemies();
    // The result screens' buttons: presses the button at the path (its first name found among the active
    // objects, the rest below it), noted "press <path>" with the item and amount when it opens a box;
    // false when no such button is on show or it takes no press.
    bool Press(const std::string& path);
    // Steps until the press is taken, then until an advert show it started has ended, then
    // kSettleFrames more, so that what it pays (an advert's reward too) is logged before the next press;
    // false when it was not taken within the limit.
    static constexpr int kSettleFrames = 3;
    bool PressWhenReady(const std::string& path, int maxFrames = 10 * 60);
    // The rewarded adverts' answers in order, scripted into the advertising SDK: watched to its reward
    // or closed before it, noted ("advert earned" or "advert not earned") as the SDK is asked to show
    // it; a show beyond them is watched to the end.
    void AnswerAdverts(const std::vector<bool>& answers);
    // The rewarded advert unit of the result screens' advert settings.
    static constexpr const char* kRewardedUnit = "battle-rewarded";

    // With the result screens: each stock whose value in the world section saved on the device differs
    // from its value at set-up plus what the "pays" lines of the log add up to ("cap saved 12 paid 15");
    // empty when the save holds exactly what was paid. Reads the saved section into the live World.
    std::vector<std::string> SavedUnlikePaid();

    // Stops the enemy manager's placing and timed calls, returns every placed enemy to the pool and gives the
    // survivor 100 health, so that scripted draws and long runs meet no enemy.
    void QuietBattle();

private:
    void SetUpGameState();
    // The title's start of the game state: World started and its save loaded (a new game's here).
    void StartGameState();
    void SetUpAdverts(platform::GameObject& services);
    // Presses the element of the HUD set on show; false when that set's element is hidden.
    bool PressHud(std::size_t element);
    void Observe();
    void ObservePlacements();
    void ObserveAttacks();
    void ObserveSurvivor();
    void ObserveShots();
    void ObservePooledLifetimes();
    void ObserveBanners();
    void ObservePayments();
    void ObserveAdverts();

    BattleContext context_;
    TempDir dataDir_;
    std::unique_ptr<platform::Engine> engine_;
    std::unique_ptr<FrameLog> log_;
    // What was last seen, to log changes.
    float timeScale_ = 1.f;
    std::size_t upperCallsSeen_ = 0;
    float weaponPose_ = 0.f;
    bool bannerSeen_ = false;
    bool stageBannerSeen_ = false;
    // The manager's list at the last frame, to log each placement once ("place t=… id=… side=… level=…").
    std::vector<const void*> enemiesSeen_;
    // Attacks begun per pooled enemy, counted afresh for each pool.
    const void* poolSeen_ = nullptr;
    std::map<const void*, std::int32_t> attacksSeen_;
    // Game time at which each active pooled copy other than an enemy was first seen active, and whether
    // it was reported.
    std::map<const void*, std::pair<double, bool>> pooledActive_;
    const void* survivorSeen_ = nullptr;
    std::int32_t healthSeen_ = 0;
    std::int32_t knivesSeen_ = 0;
    BattleBot bot_;
    // The advert answers scripted and the shows noted.
    std::vector<bool> advertAnswers_;
    std::size_t advertsNoted_ = 0;
    // The loading overlay, which covers every advert show from its request to its end.
    AdvertOverlay* overlay_ = nullptr;
    // World's stocks at set-up, and after the last frame, to log what each frame paid.
    std::vector<std::pair<const char*, std::int32_t>> stocksAtStart_;
    std::vector<std::pair<const char*, std::int32_t>> stocksSeen_;
};

// A battle whose random draws the test scripts; the engine owns the source.
struct ScriptedBattle {
    explicit ScriptedBattle(BattleContext context, std::uint32_t seed = 1) {
        auto source = std::make_unique<platform::ScriptedRandom>(seed);
        random = source.get();
        driver = std::make_unique<BattleDriver>(std::move(context), std::move(source));
    }
    platform::ScriptedRandom* random = nullptr;
    std::unique_ptr<BattleDriver> driver;
};

}  // namespace campz::test
