#include "tests/support/BattleDriver.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "battle/enemy/CtrEnermy.h"
#include "battle/enemy/CtrEnermyAttack.h"
#include "battle/enemy/MgrEnermy.h"
#include "battle/game/CountDown.h"
#include "battle/game/CtrGame.h"
#include "battle/player/CtrPlayer.h"
#include "battle/player/CtrPlayerAttack.h"
#include "battle/pool/PoolingSystem.h"
#include "battle/scenes/BattleScenes.h"
#include "framework/Managers.h"
#include "framework/account/AccountManager.h"
#include "game_state/data/MgrData.h"
#include "game_state/loading/GameManager.h"
#include "game_state/loading/PanelLoading.h"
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
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "tables/character.h"
#include "tests/support/EngineFixture.h"

namespace campz::test {

platform::Task<bool> RecordingLeaderboard::OpenAsync() {
    co_return false;
}

platform::Task<bool> RecordingLeaderboard::SubmitScoreAsync(std::string score) {
    if (onScore) {
        onScore(score);
    }
    co_return true;
}

BattleDriver::BattleDriver(BattleContext context, std::uint32_t seed)
    : BattleDriver(std::move(context), std::make_unique<platform::RandomSource>(seed)) {}

BattleDriver::BattleDriver(BattleContext context, std::unique_ptr<platform::RandomSource> random)
    : context_(std::move(context)),
      engine_(std::make_unique<platform::Engine>(ManualEngineConfig(dataDir_.path()))) {
    engine_->random(std::move(random));
    BattleScenes::Register(*engine_);
    for (const char* stand_in : {"Result Search", "Lobby Main", "Lobby Arcade"}) {
        engine_->sceneRegistry().Register(stand_in, [](platform::Scene&) {});
    }
    log_ = std::make_unique<FrameLog>(*engine_, [this] { return WorldCounters(); });
    SetUpGameState();
}

BattleDriver::~BattleDriver() {
    log_.reset();
    engine_.reset();
}

void BattleDriver::SetUpGameState() {
    World& w = *World::Instance();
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
        info->playerWeaponType =
            context_.weaponType >= 0 ? context_.weaponType : (row != nullptr ? row->_weapon_type : 0);
        w.currentPlayerInfo = info;
    } else {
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
}

void BattleDriver::Load() {
    const std::string_view scene = context_.mode == BattleMode_Type::ArcadeMode ? BattleScenes::kArcadeScene
                                                                                : BattleScenes::kSearchScene;
    platform::SceneManager::LoadScene(scene);
}

void BattleDriver::HoldBack(std::int64_t fromFrame, std::int64_t frames) {
    engine_->System<platform::InputSystem>().HoldKey(platform::KeyCode::Escape, fromFrame, frames);
}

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

void BattleDriver::TapFire(std::int64_t frame) {
    At(frame, "tap fire", [this] {
        if (CtrPlayer* survivor = player()) {
            survivor->PlayerAttack();
        }
    });
}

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

void BattleDriver::ThrowBomb(std::int64_t frame) {
    At(frame, "bomb", [this] {
        CtrGame* controller = game();
        if (controller == nullptr) {
            return;
        }
        for (const auto* set : {&controller->objNormalUI, &controller->objSpecialUI}) {
            platform::GameObject* button =
                set->size() > CtrGame::kBombButton ? (*set)[CtrGame::kBombButton].get() : nullptr;
            if (button != nullptr && button->activeInHierarchy()) {
                if (platform::Button* press = button->GetComponent<platform::Button>()) {
                    press->onClick.Invoke();
                }
                return;
            }
        }
    });
}

std::int64_t BattleDriver::frame() const {
    return engine_->time().frameCount;
}

void BattleDriver::Note(const std::string& line) {
    log_->Note(line);
}

void BattleDriver::Step() {
    log_->RunScript(frame() + 1);
    engine_->Step();
    Observe();
}

void BattleDriver::Run(int frames) {
    for (int i = 0; i < frames; ++i) {
        Step();
    }
}

bool BattleDriver::RunUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) {
            return true;
        }
        Step();
    }
    return condition();
}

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
            return true;
        }
    }
    return false;
}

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

int BattleDriver::KillAllEnemies() {
    int killed = 0;
    // Each kill takes the unit off the list, so the first living one is always the next.
    while (KillEnemy(0)) {
        ++killed;
    }
    return killed;
}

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
    if (pool != poolSeen_) {
        poolSeen_ = pool;
        attacksSeen_.clear();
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

void BattleDriver::ObserveSurvivor() {
    const CtrPlayer* survivor = player();
    if (survivor != survivorSeen_) {
        survivorSeen_ = survivor;
        healthSeen_ = survivor != nullptr ? survivor->health : 0;
        knivesSeen_ = survivor != nullptr ? survivor->countKnifeFromPlay : 0;
        return;
    }
    if (survivor == nullptr) {
        return;
    }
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

void BattleDriver::Observe() {
    ObservePlacements();
    ObserveAttacks();
    ObserveSurvivor();
    const float scale = engine_->time().timeScale;
    if (scale != timeScale_) {
        timeScale_ = scale;
        Note(fmt::format("timeScale {}", scale));
    }
    log_->ObserveSounds();
    ObserveShots();
    log_->ObserveLoadingAndToasts([this] { return WorldCounters(); });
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
    const std::size_t total = calls.dropped() + calls.size();
    for (std::size_t i = std::max(upperCallsSeen_, calls.dropped()); i < total; ++i) {
        const platform::AnimatorRecord& call = calls.entries()[i - calls.dropped()];
        if (call.name == "Weapon") {
            weaponPose_ = static_cast<float>(call.value);
        } else if (call.name == "Attack" && call.value != 0 && weaponPose_ != CtrPlayerAttack::kKnifeWeapon) {
            Note(fmt::format("shot t={:.3f} left={} mode={}",
                             static_cast<double>(engine_->time().scaledNs) * 1e-9, weapon->countMagazine,
                             weapon->SpecialBulletFire() ? "special" : "normal"));
        }
    }
    upperCallsSeen_ = total;
}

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
