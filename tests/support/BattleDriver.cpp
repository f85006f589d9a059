/*
 * Runs a whole battle, and on request the result screens after it, inside a test engine and writes
 * what happens to a log that tests can search. Construction registers the scenes, fills the game
 * state from the context and swaps in services that record their calls; Load then opens the battle
 * scene. Each step runs the scripted calls for the coming frame, then the bot, then the engine,
 * and afterwards compares the game with what was last seen and notes the differences. Those
 * remembered values are the shared state of the observers, and payments noted this way are later
 * checked against the save.
 */
#include "tests/support/BattleDriver.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "battle/enemy/CheckDmgZone.h"
#include "battle/enemy/CtrEnermy.h"
#include "battle/enemy/CtrEnermyAttack.h"
#include "battle/enemy/CtrHitZone.h"
#include "battle/enemy/MgrEnermy.h"
#include "battle/game/CountDown.h"
#include "battle/game/CtrGame.h"
#include "battle/map/CtrMap.h"
#include "battle/player/CtrPlayer.h"
#include "battle/player/CtrPlayerAttack.h"
#include "battle/pool/PoolingSystem.h"
#include "battle/result/ItemBox.h"
#include "battle/result/ResultScenes.h"
#include "battle/scenes/BattleScenes.h"
#include "framework/Managers.h"
#include "framework/account/AccountManager.h"
#include "framework_services/ads/AdsManager.h"
#include "game_state/data/MgrData.h"
#include "game_state/loading/GameManager.h"
#include "game_state/loading/PanelLoading.h"
#include "game_state/missions/MgrMission.h"
#include "game_state/save/DataLoader.h"
#include "game_state/save/UserGameDataStore.h"
#include "game_state/skills/MgrSkill.h"
#include "game_state/sound/SoundManager.h"
#include "game_state/time/MgrTime.h"
#include "game_state/toasts/PanelTextAlram.h"
#include "game_state/tutorial/MgrTutorial.h"
#include "game_state/world/World.h"
#include "platform/audio/AudioSystem.h"
#include "platform/input/InputSystem.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/sdk/AdvertSdk.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "tables/character.h"
#include "tests/support/BattleBot.h"
#include "tests/support/EngineFixture.h"

namespace campz::test {

namespace {

// World's stocks that the battle and the result screens pay into, and the survivor's infection.
std::vector<std::pair<const char*, std::int32_t>> Stocks(const World& w) {
    // The order of the entries is part of the contract: ObservePayments and SavedUnlikePaid
    // compare two results index by index. The names become the log's words and must hold no space,
    // plus or minus sign, because SavedUnlikePaid splits the lines at these.
    const PlayerInfo* survivor = w.currentPlayerInfo.get();
    const MgrTime* time = MgrTime::Instance();
    return {{"exp", w.Exp()},
            {"bullet", w.CountBullet()},
            {"cap", w.CountCap()},
            {"food", w.CountFood()},
            {"water", w.CountWater()},
            {"wood", w.CountWood()},
            {"fuel", w.CountFuel()},
            {"parts", w.CountParts()},
            {"serum", w.CountSerum()},
            {"fence", w.CountFence()},
            {"armor", w.CountArmor()},
            {"bomb", w.CountBomb()},
            {"knife", w.CountKnife()},
            {"can", w.CountCan()},
            {"compensator", w.CountCompensator()},
            {"magazine", w.CountMagazine()},
            {"scope", w.CountScope()},
            {"grip", w.CountGrip()},
            {"battleBook", w.CountBattleBook()},
            {"upgradeItem01", w.CountUpgradeItem01()},
            {"upgradeItem02", w.CountUpgradeItem02()},
            {"upgradeItem03", w.CountUpgradeItem03()},
            {"vip", w.PointVip()},
            {"expBuff", time != nullptr && time->startTime_exp_buff.has_value() ? 1 : 0},
            {"infected", survivor != nullptr ? survivor->stateSerum : 0}};
}

// One of each slotted battle item in stock.
void StockItems(World& w, const std::array<int32_t, 3>& slots) {
    using Setter = void (World::*)(int32_t);
    // The slot number is the index: 0 is armor, 1 bomb, and so on to 7 for the compensator. The
    // Setter type picks the overload that takes a number over the one that reads the stock.
    static constexpr std::array<Setter, 8> kStocks{
        &World::CountArmor, &World::CountBomb,  &World::CountKnife,    &World::CountCan,
        &World::CountGrip,  &World::CountScope, &World::CountMagazine, &World::CountCompensator};
    for (const int32_t slot : slots) {
        // An empty slot, written as a negative number, and a number past the table are both
        // skipped.
        if (slot >= 0 && slot < static_cast<int32_t>(kStocks.size())) {
            (w.*kStocks[static_cast<std::size_t>(slot)])(1);
        }
    }
}

}  // namespace

platform::Task<bool> RecordingLeaderboard::OpenAsync() {
    co_return false;
}

// Reports success whether or not a listener is set, so the game goes on as after a real
// submission.
platform::Task<bool> RecordingLeaderboard::SubmitScoreAsync(std::string score) {
    if (onScore) {
        onScore(score);
    }
    co_return true;
}

BattleDriver::BattleDriver(BattleContext context, std::uint32_t seed)
    : BattleDriver(std::move(context), std::make_unique<platform::RandomSource>(seed)) {}

// The bot takes a reference to the engine and so needs it built first. Its note callback reaches
// the log, which exists only further down, so nothing may make the bot speak before then.
BattleDriver::BattleDriver(BattleContext context, std::unique_ptr<platform::RandomSource> random)
    : context_(std::move(context)),
      engine_(std::make_unique<platform::Engine>(ManualEngineConfig(dataDir_.path()))),
      bot_(*engine_, [this](const std::string& line) { Note(line); }) {
    BattleScenes::Register(*engine_);
    if (context_.resultScreens) {
        ResultScenes::Register(*engine_);
    }
    for (const char* stand_in : {"Result Search", "Lobby Main", "Lobby Arcade"}) {
        if (!context_.resultScreens || stand_in != ResultScenes::kResultScene) {
            engine_->sceneRegistry().Register(stand_in, [](platform::Scene&) {});
        }
    }
    log_ = std::make_unique<FrameLog>(*engine_, [this] { return WorldCounters(); });
    // The time-out panel is the result screens' own; a run notes its request before the panel acts.
    if (const platform::TemplateRegistry::Factory* panel =
            engine_->templates().Find(CtrGame::kTimeOutPanel)) {
        // The factory is copied into the lambda because registering under the same name replaces
        // the entry that the pointer refers to. With no such panel registered there is nothing to
        // wrap.
        engine_->templates().Register(CtrGame::kTimeOutPanel,
                                      [this, real = *panel](platform::GameObject& root) {
                                          Note("panel time-out | " + WorldCounters());
                                          real(root);
                                      });
    }
    // Runs after the log is built, since the recording services set up here write their notes to
    // it.
    SetUpGameState();
    // After the game state's start, whose new game draws, so that the battle's draws are the seed's.
    engine_->random(std::move(random));
}

BattleDriver::~BattleDriver() {
    // The log was built on the engine and refers to it, so it goes first.
    log_.reset();
    engine_.reset();
}

// Used only with result screens, and before SetUpGameState writes the context's values, so that
// these replace whatever InitializeData puts in the same places.
void BattleDriver::StartGameState() {
    World& w = *World::Instance();
    w.bStart = true;
    // An installation whose survivors' unique ids were renewed already: the first frame starts no
    // renewal, whose save would land in the middle of the run.
    engine_->preferences().SetInt("ResetUniqueID", 1);
    // The gates World's first frame opens, opened now so that the battle's frames stay as they are.
    MgrData::Instance()->bStart = true;
    MgrMission::Instance()->bStart = true;
    MgrTutorial::Instance()->bStart = true;
    MgrTime::Instance()->bStart = true;
    w.InitializeData();
}

// Works from the outside in: optional game start, then the world and its survivor, then stage,
// skills, tutorial and time, and last the recording services. The stock baseline is taken at the
// very end, so nothing done here is later reported as a payment.
void BattleDriver::SetUpGameState() {
    if (context_.resultScreens) {
        // Read by the advert manager's start, which the game state's may come to first.
        engine_->resources().AddText(
            "OrvaneLibSettings.json",
            fmt::format(R"({{"adsImplType": 1, "androidRewardedId": "{}", "androidInterstitialId": "{}-i"}})",
                        kRewardedUnit, kRewardedUnit));
        StartGameState();
    }
    World& w = *World::Instance();
    // The flag is up only while the context's values are being written and is lowered again before
    // the first frame can run.
    w.SuppressCurrencyLog = true;
    w.battleType = context_.mode;
    w.mapID = context_.mapID;
    w.CountDay(context_.day);
    w.CountBullet(context_.countBullet);
    w.groupInfo.arcadeBestScore = context_.arcadeBestScore;
    if (context_.survivor) {
        auto info = std::make_shared<PlayerInfo>();
        info->playerID = context_.playerID;
        info->uniqueID = context_.uniqueID;
        const characterRow* row = PlayerInfo::CharacterRow(context_.playerID);
        // Any weapon type from 0 up in the context wins. A negative one means the character's own
        // weapon, and a character without a table row falls back to 0.
        info->playerWeaponType =
            context_.weaponType >= 0 ? context_.weaponType : (row != nullptr ? row->_weapon_type : 0);
        info->playerItemSlot01 = context_.itemSlots[0];
        info->playerItemSlot02 = context_.itemSlots[1];
        info->playerItemSlot03 = context_.itemSlots[2];
        w.currentPlayerInfo = info;
        if (context_.resultScreens) {
            // Owned and fielded, so that what happens to it is saved with the owned survivors.
            w.listPlayer = {info};
            w.indexPlayer = 0;
            w.ResetPlayerList();
        }
        StockItems(w, context_.itemSlots);
        w.LevelArmor(context_.levelArmor);
    } else {
        // A run may have no survivor at all; Stocks allows for that and reports an infection of 0.
        w.currentPlayerInfo.reset();
    }
    w.SuppressCurrencyLog = false;

    MgrData& data = *MgrData::Instance();
    data.stageMode_MapNumber = context_.mapNumber;
    data.stageMode_StageNumber = context_.stageNumber;
    data.stageMode_Level = context_.stageLevel;
    data.mapInfo = std::make_shared<MapItemInfo>();
    data.mapInfo->mapID = context_.mapID;
    MgrSkill& skills = *MgrSkill::Instance();
    // Emptied first so that only the context's skills count. The key is the skill's id written as
    // decimal text.
    skills.skillDatas.clear();
    for (const SkillData& skill : context_.skills) {
        skills.skillDatas.emplace(std::to_string(skill.skillID), skill);
    }
    MgrTutorial::Instance()->indexTutorial = context_.tutorialStep;
    MgrTutorial::Instance()->stateReborn = context_.stateReborn;
    MgrTime::Instance()->bBulletBuff = context_.bulletBuff;
    GameManager::Instance();
    SoundManager::Instance();

    OrvaneLib::Managers& managers = *OrvaneLib::Managers::Instance();
    platform::GameObject& services = platform::GameObject::Create("Recording services");
    // Load replaces the scene, and the recorders must outlive that, or the managers would be left
    // holding destroyed components.
    platform::Object::DontDestroyOnLoad(services);
    RecordingAnalytics& analytics = services.AddComponent<RecordingAnalytics>();
    analytics.onEvent = [this](std::string line) { Note("analytics " + line); };
    managers._analytics.Set(analytics);
    RecordingLeaderboard& leaderboard = services.AddComponent<RecordingLeaderboard>();
    leaderboard.onScore = [this](std::string score) { Note("leaderboard " + score); };
    managers._leaderboard.Set(leaderboard);
    OrvaneLib::AccountManager& account = *OrvaneLib::AccountManager::Instance();
    account.UpdateCredentials(std::nullopt, context_.bearerToken ? "token" : "", std::nullopt);
    managers._account.Set(account);
    if (context_.resultScreens) {
        SetUpAdverts(services);
        // Saved once before play, so that a save exists from the start. The two stock lists begin
        // equal but part ways: stocksAtStart_ stays fixed for SavedUnlikePaid, while stocksSeen_
        // moves on each frame.
        w.SaveData();
        stocksAtStart_ = stocksSeen_ = Stocks(w);
    }
}

// overlay_ is set only here, so it stays null in runs without result screens, and PressWhenReady
// tests for that. The SDK is marked as supported before the manager starts on it.
void BattleDriver::SetUpAdverts(platform::GameObject& services) {
    OrvaneLib::Managers& managers = *OrvaneLib::Managers::Instance();
    overlay_ = &services.AddComponent<AdvertOverlay>();
    managers._ui.Set(*overlay_);
    engine_->System<platform::AdvertSdk>().supported(true);
    OrvaneLib::AdsManager& ads = *OrvaneLib::AdsManager::Instance();
    // The SDK's start ends within the battle's first frames, long before a result screen asks.
    ads.InitAsync(nullptr).Forget();
    managers._ads.Set(ads);
}

// Only arcade mode has a scene of its own; every other mode opens the search scene. The context
// has already been written to World by the constructor.
void BattleDriver::Load() {
    const std::string_view scene = context_.mode == BattleMode_Type::ArcadeMode ? BattleScenes::kArcadeScene
                                                                                : BattleScenes::kSearchScene;
    platform::SceneManager::LoadScene(scene);
}

void BattleDriver::HoldBack(std::int64_t fromFrame, std::int64_t frames) {
    engine_->System<platform::InputSystem>().HoldKey(platform::KeyCode::Escape, fromFrame, frames);
}

// The call is only queued. Step runs the queue for a frame before the engine runs that frame, so a
// call for frame 10 acts on the state that frame 9 left. The label names it in the log.
void BattleDriver::At(std::int64_t frame, std::string label, std::function<void()> call) {
    log_->At(frame, std::move(label), std::move(call));
}

void BattleDriver::PauseApp(std::int64_t frame) {
    At(frame, "app pause", [this] { engine_->application().RaisePause(true); });
}

void BattleDriver::ResumeApp(std::int64_t frame) {
    At(frame, "app resume", [this] { engine_->application().RaisePause(false); });
}

void BattleDriver::HoldKey(platform::KeyCode key, std::int64_t fromFrame, std::int64_t frames) {
    engine_->System<platform::InputSystem>().HoldKey(key, fromFrame, frames);
}

void BattleDriver::HoldJoystick(platform::Vector2 axes, std::int64_t fromFrame, std::int64_t frames) {
    engine_->System<platform::InputSystem>().HoldJoystick(CtrPlayer::kJoystickName, axes, fromFrame, frames);
}

// The survivor is looked up when the call runs, not when it is queued, because scripts are usually
// written before the battle has created one. Without a survivor the tap does nothing. The other
// scripted actions work the same way.
void BattleDriver::TapFire(std::int64_t frame) {
    At(frame, "tap fire", [this] {
        if (CtrPlayer* survivor = player()) {
            survivor->PlayerAttack();
        }
    });
}

// The press is repeated in every frame, as a held button reports itself. HoldFire(100, 3) presses
// in 100, 101 and 102 and releases in 103. With 0 frames only the release is queued.
void BattleDriver::HoldFire(std::int64_t fromFrame, std::int64_t frames) {
    for (std::int64_t f = fromFrame; f < fromFrame + frames; ++f) {
        At(f, "press fire", [this] {
            if (CtrPlayer* survivor = player()) {
                survivor->OnPressFire();
            }
        });
    }
    At(fromFrame + frames, "release fire", [this] {
        if (CtrPlayer* survivor = player()) {
            survivor->OnUpFire();
        }
    });
}

void BattleDriver::Roll(std::int64_t frame) {
    At(frame, "roll", [this] {
        if (CtrPlayer* survivor = player()) {
            survivor->PlayerRoll();
        }
    });
}

void BattleDriver::Reload(std::int64_t frame) {
    At(frame, "reload", [this] {
        if (CtrPlayer* survivor = player()) {
            survivor->ClickReload();
        }
    });
}

void BattleDriver::SwitchBullets(std::int64_t frame) {
    At(frame, "switch bullets", [this] {
        if (CtrGame* controller = game()) {
            controller->ClickChangeUI();
        }
    });
}

// Goes through the HUD button instead of the survivor, so a hidden button means no bomb, just as
// for a player. The result is dropped.
void BattleDriver::ThrowBomb(std::int64_t frame) {
    At(frame, "bomb", [this] { PressHud(CtrGame::kBombButton); });
}

bool BattleDriver::PressHud(std::size_t element) {
    return BattleBot::PressHud(element);
}

void BattleDriver::Bot(std::int64_t fromFrame, std::int64_t frames) {
    bot_.Play(fromFrame, frames);
}

void BattleDriver::BotSpecialBullets(std::int64_t frame) {
    bot_.SpecialBullets(frame);
}

void BattleDriver::BotBomb(std::int64_t frame) {
    bot_.Bomb(frame);
}

std::int64_t BattleDriver::frame() const {
    return engine_->time().frameCount;
}

void BattleDriver::Note(const std::string& line) {
    log_->Note(line);
}

// The order matters. Scripted calls and the bot must act before the engine runs the frame they
// were meant for, and the observers must look after it. Stepping the engine directly would skip
// all of this and leave gaps in the log.
void BattleDriver::Step() {
    // The frame about to run: the counter still shows the one that has finished.
    const std::int64_t next = frame() + 1;
    log_->RunScript(next);
    bot_.Step(next);
    if (context_.resultScreens) {
        // The advertising SDK answers on the workers: what it was given lands in the next frame.
        DrainPool(*engine_);
    }
    engine_->Step();
    Observe();
}

void BattleDriver::Run(int frames) {
    for (int i = 0; i < frames; ++i) {
        Step();
    }
}

// The condition is tested before each step and once more after the last. One that already holds
// costs no frame, and a limit of 0 only tests it.
bool BattleDriver::RunUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) {
            return true;
        }
        Step();
    }
    return condition();
}

// The whole log is searched, so a line from before this call satisfies it at once. To wait for a
// second occurrence, count the lines instead.
bool BattleDriver::RunUntilLogged(const std::string& text, int maxFrames) {
    return RunUntil([this, &text] { return !Lines(text).empty(); }, maxFrames);
}

std::vector<std::string> BattleDriver::Lines(const std::string& text) const {
    return log_->Lines(text);
}

std::string BattleDriver::WorldCounters() {
    World& w = world();
    return fmt::format("day={} kills={} total={} exp={} victory={} best={} plays={}", w.CountDay(),
                       w.countEnermyKill, w.groupInfo.totalCount_Kill, w.Exp(), w.bSearchVictory,
                       w.groupInfo.arcadeBestScore, w.arcadeInfo.countPlay);
}

// The part before the first slash is found by name, and the rest is a path below it:
// "Canvas/Panel/Ok" finds "Canvas" and then its child "Panel/Ok". Without a slash the whole text
// is the name. Missing, hidden or refusing buttons give false and leave no note.
bool BattleDriver::Press(const std::string& path) {
    const std::size_t slash = path.find('/');
    platform::GameObject* object = platform::GameObject::Find(path.substr(0, slash));
    if (object != nullptr && slash != std::string::npos) {
        object = object->FindChild(path.substr(slash + 1));
    }
    if (object == nullptr || !object->activeInHierarchy()) {
        return false;
    }
    platform::Button* button = object->GetComponent<platform::Button>();
    const platform::GameObject* above = object->parent();
    const ItemBox* box = above != nullptr ? above->GetComponent<ItemBox>() : nullptr;
    // Read before the press, because the press may empty or remove the box. The note then shows
    // what the player saw when choosing.
    const std::string shown =
        box != nullptr ? fmt::format(" | item={} count={}", box->itemID, box->itemCount) : "";
    if (button == nullptr || !button->Press()) {
        return false;
    }
    // Written after the press has taken effect, so lines that the press itself causes at once
    // stand above this one.
    Note("press " + path + shown);
    return true;
}

// Tries maxFrames + 1 times with a step after each failure. After a press it lets the screen
// settle, waits while an advert covers it, and settles again. That wait has its own limit of
// maxFrames, and true is returned even when it runs out, since the result speaks only of the
// press.
bool BattleDriver::PressWhenReady(const std::string& path, int maxFrames) {
    for (int i = 0; i <= maxFrames; ++i) {
        if (Press(path)) {
            Run(kSettleFrames);
            for (int left = maxFrames; overlay_ != nullptr && overlay_->covering() && left > 0; --left) {
                Step();
            }
            Run(kSettleFrames);
            return true;
        }
        Step();
    }
    return false;
}

// Answers are used in order, one per advert shown. They should be given before the show they are
// meant for, and further calls add to the list.
void BattleDriver::AnswerAdverts(const std::vector<bool>& answers) {
    platform::AdvertSdk& sdk = engine_->System<platform::AdvertSdk>();
    for (const bool earned : answers) {
        advertAnswers_.push_back(earned);
        // Each answer queues one show and two loads, so three answers queue three shows and six
        // loads.
        sdk.ScriptShow(kRewardedUnit, earned ? platform::AdvertShowScript::Watched()
                                             : platform::AdvertShowScript::ClosedEarly());
        // A show may take its advert from a load of its own and leave one loaded behind it.
        sdk.ScriptLoad(kRewardedUnit, platform::AdvertLoadScript::Loads());
        sdk.ScriptLoad(kRewardedUnit, platform::AdvertLoadScript::Loads());
    }
}

// Counts all shows in the SDK's record from the start and notes those beyond advertsNoted_, so
// several shows within one frame are each noted once.
void BattleDriver::ObserveAdverts() {
    std::size_t shows = 0;
    for (const platform::AdvertSdkCall& call : engine_->System<platform::AdvertSdk>().calls()) {
        shows += call.kind == platform::AdvertSdkCall::Kind::Show && call.unitId == kRewardedUnit ? 1 : 0;
    }
    for (; advertsNoted_ < shows; ++advertsNoted_) {
        // The running number of the show is its index into the answers. A show past the end of the
        // list counts as earned: with two answers given, the third is noted that way.
        const bool earned = advertsNoted_ >= advertAnswers_.size() || advertAnswers_[advertsNoted_];
        Note(earned ? "advert earned" : "advert not earned");
    }
}

// Adds up the noted payments, reads the save back and lists each stock that differs from start
// plus payments; an empty list means they agree. The stored data is applied to the live World,
// which overwrites the values in play, so this belongs at the end of a run.
std::vector<std::string> BattleDriver::SavedUnlikePaid() {
    std::map<std::string, std::int32_t> paid;
    for (const std::string& line : Lines(" pays ")) {
        // Moves to the space just before the first entry, the last of the six characters in " pays
        // ". The loop relies on standing on a space each time round.
        std::size_t at = line.find(" pays ") + 5;
        while (at < line.size()) {
            const std::size_t end = std::min(line.find(' ', at + 1), line.size());
            const std::string entry = line.substr(at + 1, end - at - 1);
            // Splits an entry at its sign: "cap-3" becomes "cap" and -3. The sign stays with the
            // number, so std::stoi gives the right direction and repeated entries add up.
            const std::size_t sign = entry.find_first_of("+-");
            if (sign != std::string::npos) {
                paid[entry.substr(0, sign)] += std::stoi(entry.substr(sign));
            }
            at = end;
        }
    }
    UserGameDataStore& store = *UserGameDataStore::Instance();
    // Clears the data held in memory, so that what follows can come only from the device.
    store.Current.reset();
    if (!store.LoadLocal()) {
        return {"no save on the device"};
    }
    World& w = world();
    DataLoader::ApplyWorldData(UserGameDataStore::StoredSection(&GameData::UserGameData::worldData));
    // Stocks reads the infection from the current survivor, so the fielded one has to be selected
    // again once the stored data is in place.
    w.SetPlayerInfo(w.indexPlayer);
    std::vector<std::string> unlike;
    const std::vector<std::pair<const char*, std::int32_t>> saved = Stocks(w);
    for (std::size_t i = 0; i < saved.size() && i < stocksAtStart_.size(); ++i) {
        // A stock that began at 100 and was noted as +20 and -5 must be saved as 115. One that
        // never changed has no entry in paid, which then yields 0.
        const std::int32_t expected = stocksAtStart_[i].second + paid[saved[i].first];
        // The experience buff is kept by the clock's section, not the world's.
        if (saved[i].second != expected && std::string_view(saved[i].first) != "expBuff") {
            unlike.push_back(fmt::format("{} saved {} paid {}", saved[i].first, saved[i].second, expected));
        }
    }
    return unlike;
}

// Compares the stocks with those of the frame before and notes all changes on one line, such as
// "pays exp+20 cap-3". SavedUnlikePaid reads this format back, so the two must change together.
// Spending shows up as a negative amount, and changes that cancel out within one frame are not
// seen.
void BattleDriver::ObservePayments() {
    std::vector<std::pair<const char*, std::int32_t>> now = Stocks(world());
    std::string paid;
    for (std::size_t i = 0; i < now.size() && i < stocksSeen_.size(); ++i) {
        if (now[i].second != stocksSeen_[i].second) {
            paid += fmt::format(" {}{:+}", now[i].first, now[i].second - stocksSeen_[i].second);
        }
    }
    if (!paid.empty()) {
        Note("pays" + paid);
    }
    stocksSeen_ = std::move(now);
}

// n counts from 0 over the units that can be hit, in list order; dead and loading ones take no
// number. False means that there are not that many.
bool BattleDriver::KillEnemy(std::size_t n) {
    MgrEnermy* manager = enemies();
    if (manager == nullptr) {
        return false;
    }
    std::size_t living = 0;
    for (const platform::Ref<CtrEnermy>& ref : manager->listEnermy) {
        CtrEnermy* enemy = ref.get();
        // A unit still setting up takes no hits.
        if (enemy == nullptr || enemy->bDie || enemy->bLoading) {
            continue;
        }
        if (living++ == n) {
            enemy->DamageKill();
            // Leaves at once, because the kill can change the list that this loop is walking.
            return true;
        }
    }
    return false;
}

// Needs a running battle: neither the manager nor the survivor is tested for null. Coroutines and
// timed calls are stopped before the field is emptied, or they could place new units afterwards.
// The closing step lets the observers take in the new state before the test goes on.
void BattleDriver::QuietBattle() {
    MgrEnermy& manager = *enemies();
    manager.StopAllCoroutines();
    manager.CancelInvoke();
    for (const platform::Ref<CtrEnermy>& placed : manager.listEnermy) {
        if (placed.alive()) {
            PoolingSystem::DestroyAPS(placed->gameObject());
        }
    }
    player()->totalHealth = player()->health = 100;
    Step();
}

// Units still loading are passed over and not counted, so some may be left on the field when this
// returns.
int BattleDriver::KillAllEnemies() {
    int killed = 0;
    // Each kill takes the unit off the list, so the first living one is always the next.
    while (KillEnemy(0)) {
        ++killed;
    }
    return killed;
}

// A unit counts as placed when its address was not on the list in the frame before. The remembered
// list is replaced each frame, so a pooled unit that leaves and comes back is noted again.
void BattleDriver::ObservePlacements() {
    MgrEnermy* manager = enemies();
    if (manager == nullptr) {
        enemiesSeen_.clear();
        return;
    }
    std::vector<const void*> now;
    for (const platform::Ref<CtrEnermy>& ref : manager->listEnermy) {
        const CtrEnermy* enemy = ref.get();
        if (enemy == nullptr) {
            continue;
        }
        now.push_back(enemy);
        if (std::find(enemiesSeen_.begin(), enemiesSeen_.end(), enemy) == enemiesSeen_.end()) {
            Note(fmt::format("place t={:.3f} id={} side={} level={}", platform::Time::time(), enemy->id,
                             enemy->bRight ? "left" : "right", manager->level));
        }
    }
    enemiesSeen_ = std::move(now);
}

void BattleDriver::ObserveAttacks() {
    const PoolingSystem* pool = PoolingSystem::Instance();
    // Both maps use addresses of the pool's copies as keys. A new battle brings a new pool, whose
    // copies may reuse old addresses, so the maps must be emptied together.
    if (pool != poolSeen_) {
        poolSeen_ = pool;
        attacksSeen_.clear();
        pooledActive_.clear();
    }
    if (pool == nullptr) {
        return;
    }
    for (const std::vector<platform::Ref<platform::GameObject>>& copies : pool->pooledItems) {
        for (const platform::Ref<platform::GameObject>& copy : copies) {
            const CtrEnermyAttack* attack = copy.alive() ? copy->GetComponent<CtrEnermyAttack>() : nullptr;
            if (attack == nullptr) {
                continue;
            }
            // A component met for the first time gets 0, so its first attack already counts as a
            // change. Two attacks started within one frame give a single line, with the kind of
            // the later one.
            std::int32_t& seen = attacksSeen_[attack];
            if (attack->attacksStarted() != seen) {
                seen = attack->attacksStarted();
                const CtrEnermy* unit = attack->ctrEnermy.get();
                Note(fmt::format("attack t={:.3f} id={} kind={}", platform::Time::time(),
                                 unit != nullptr ? unit->id : 0, attack->lastAttackKind()));
            }
        }
    }
}

// Notes pooled copies, enemies aside, that stay active longer than kPooledLifetime. Relies on
// ObserveAttacks having run first in the same frame, since that is where the map is cleared for a
// new pool.
void BattleDriver::ObservePooledLifetimes() {
    const PoolingSystem* pool = PoolingSystem::Instance();
    if (pool == nullptr) {
        return;
    }
    const double now = platform::Time::time();
    std::map<const void*, std::pair<double, bool>> still;
    for (const std::vector<platform::Ref<platform::GameObject>>& copies : pool->pooledItems) {
        for (const platform::Ref<platform::GameObject>& copy : copies) {
            const platform::GameObject* object = copy.get();
            if (object == nullptr || !object->activeSelf() || object->GetComponent<CtrEnermy>() != nullptr) {
                continue;
            }
            const auto seen = pooledActive_.find(object);
            // The pair holds the time when the copy was first seen active and whether it has been
            // noted, so an overdue copy gives one line and not one per frame.
            std::pair<double, bool> entry =
                seen != pooledActive_.end() ? seen->second : std::pair{now, false};
            if (!entry.second && now - entry.first > kPooledLifetime) {
                entry.second = true;
                Note("pooled copy left active " + object->name());
            }
            still.emplace(object, entry);
        }
    }
    // Only copies active in this frame are carried over. One that was switched off loses its
    // entry, and its time starts afresh at the next use.
    pooledActive_ = std::move(still);
}

// Each banner is paired with its own flag and noted only in the frame where it appears. With no
// controller both count as hidden, which resets the flags for the next battle.
void BattleDriver::ObserveBanners() {
    const CtrGame* controller = game();
    for (auto [banner, seen] :
         {std::pair{controller != nullptr ? controller->popupVictory.get() : nullptr, &bannerSeen_},
          std::pair{controller != nullptr ? controller->popupVictoryStage.get() : nullptr,
                    &stageBannerSeen_}}) {
        const bool shown = banner != nullptr && banner->activeInHierarchy();
        if (shown && !*seen) {
            Note("banner " + banner->name());
        }
        *seen = shown;
    }
}

void BattleDriver::ObserveSurvivor() {
    const CtrPlayer* survivor = player();
    // Another survivor, or none, only sets new starting values. Comparing health across two
    // survivors would report a hit that never happened.
    if (survivor != survivorSeen_) {
        survivorSeen_ = survivor;
        healthSeen_ = survivor != nullptr ? survivor->health : 0;
        knivesSeen_ = survivor != nullptr ? survivor->countKnifeFromPlay : 0;
        return;
    }
    if (survivor == nullptr) {
        return;
    }
    // Only a drop is noted; healing just moves the remembered value.
    if (survivor->health < healthSeen_) {
        Note(fmt::format("survivor hit t={:.3f} health={}", platform::Time::time(), survivor->health));
    }
    if (survivor->countKnifeFromPlay < knivesSeen_) {
        Note(fmt::format("survivor knife t={:.3f} left={}", platform::Time::time(),
                         survivor->countKnifeFromPlay));
    }
    healthSeen_ = survivor->health;
    knivesSeen_ = survivor->countKnifeFromPlay;
}

// ObserveAttacks has to come before ObservePooledLifetimes, as it clears their shared memory of an
// old pool. The order of the calls is also the order of the lines within a frame, so moving one
// changes the log that tests read.
void BattleDriver::Observe() {
    ObservePlacements();
    ObserveAttacks();
    ObservePooledLifetimes();
    ObserveBanners();
    ObserveSurvivor();
    const float scale = engine_->time().timeScale;
    if (scale != timeScale_) {
        timeScale_ = scale;
        Note(fmt::format("timeScale {}", scale));
    }
    log_->ObserveSounds();
    ObserveShots();
    log_->ObserveLoadingAndToasts([this] { return WorldCounters(); });
    if (context_.resultScreens) {
        ObservePayments();
        ObserveAdverts();
    }
}

// A shot is the upper body's "Attack" going on while the weapon, not the knife, is in hand.
void BattleDriver::ObserveShots() {
    const CtrPlayer* survivor = player();
    const platform::Animator* upper = survivor != nullptr ? survivor->animatorPlayer_Upper.get() : nullptr;
    const CtrPlayerAttack* weapon = survivor != nullptr ? survivor->ctrPlayerAttack.get() : nullptr;
    if (upper == nullptr || weapon == nullptr) {
        return;
    }
    const auto& calls = upper->log();
    // Numbers the calls from the start of the record, including those already dropped from it.
    // With 40 dropped and 10 held the total is 50; having seen 45, the loop covers 45 to 49, which
    // are entries 5 to 9. Having seen only 30, it starts at 40, the oldest still held.
    const std::size_t total = calls.dropped() + calls.size();
    for (std::size_t i = std::max(upperCallsSeen_, calls.dropped()); i < total; ++i) {
        const platform::AnimatorRecord& call = calls.entries()[i - calls.dropped()];
        // The pose is remembered across frames, since an attack may come long after the weapon was
        // last set. Calls must be read in order, so that an attack is judged by the pose in force
        // at that moment.
        if (call.name == "Weapon") {
            weaponPose_ = static_cast<float>(call.value);
        } else if (call.name == "Attack" && call.value != 0 && weaponPose_ != CtrPlayerAttack::kKnifeWeapon) {
            // The rounds left are read after the frame, not at the moment of the call, so two
            // shots within one frame would show the same number.
            Note(fmt::format("shot t={:.3f} left={} mode={}",
                             static_cast<double>(engine_->time().scaledNs) * 1e-9, weapon->countMagazine,
                             weapon->SpecialBulletFire() ? "special" : "normal"));
        }
    }
    upperCallsSeen_ = total;
}

// World must exist, so this returns a reference. The accessors for the battle's own objects return
// pointers instead, which are null outside a battle and have to be tested.
World& BattleDriver::world() {
    return *World::Instance();
}

CtrGame* BattleDriver::game() {
    return CtrGame::Instance();
}

CountDown* BattleDriver::countdown() {
    CtrGame* controller = game();
    return controller != nullptr ? controller->timer.get() : nullptr;
}

CtrPlayer* BattleDriver::player() {
    return CtrPlayer::Instance();
}

MgrEnermy* BattleDriver::enemies() {
    return MgrEnermy::Instance();
}

}  // namespace campz::test
