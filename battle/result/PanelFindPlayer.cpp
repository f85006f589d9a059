/*
 * Picks a survivor, shows its card and weapon figures, and recruits it or turns it away. Unless
 * bFindPlayer is cleared first, Awake draws a tier, gathers the survivors of that tier and passes
 * one to SetPlayData, which stores the id, grade and tier that ClickRecruit later adds to World.
 * Recruiting, rejecting and finding nobody end in Close, which hands control back to the search
 * result root.
 */
#include "battle/result/PanelFindPlayer.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "battle/result/CtrSearchResult.h"
#include "game_state/data/MgrData.h"
#include "game_state/events/ServerEventLogger.h"
#include "game_state/loading/GameManager.h"
#include "game_state/missions/MgrMission.h"
#include "game_state/screens/ICtrPlayerCard.h"
#include "game_state/sound/SoundList.h"
#include "game_state/sound/SoundManager.h"
#include "game_state/time/MgrTime.h"
#include "game_state/tutorial/MgrTutorial.h"
#include "game_state/world/World.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/random/RandomSource.h"
#include "platform/text/NumberText.h"
#include "platform/ui/Localization.h"
#include "tables/character.h"
#include "tables/map_help_reward.h"
#include "tables/weapon.h"

namespace {

// Only survivors of this acquisition type are ever found.
constexpr int32_t kFoundAtRandom = 0;

void Play(std::string_view sound) {
    if (SoundManager* manager = SoundManager::Instance()) {
        manager->PlayEffect(sound);
    }
}

void SetText(const platform::Ref<platform::Text>& text, std::string value) {
    if (platform::Text* live = text.get()) {
        live->text(std::move(value));
    }
}

// Without a tutorial manager the step reads 0, which differs from kTutorialStep, so the ordinary
// draw runs.
int32_t TutorialStep() {
    const MgrTutorial* tutorial = MgrTutorial::Instance();
    return tutorial != nullptr ? tutorial->indexTutorial : 0;
}

}  // namespace

// With bFindPlayer cleared before Awake nothing is drawn, and the caller supplies the survivor
// through SetPlayData.
void PanelFindPlayer::Awake() {
    if (bFindPlayer) {
        FindPlayer();
    }
}

// The tutorial branch returns early, so its survivor plays no rescue sound and does not count
// toward the rescue total or mission.
void PanelFindPlayer::FindPlayer() {
    if (TutorialStep() == kTutorialStep) {
        if (platform::GameObject* reject = objBtnReject.get()) {
            reject->SetActive(false);
        }
        if (MgrTime* time = MgrTime::Instance()) {
            time->bBulletBuff = false;
        }
        ShowOneOf(TutorialCandidates(), 1);
        return;
    }
    const MgrData* data = MgrData::Instance();
    const int32_t mapId = data != nullptr ? data->mapIdHelp : 0;
    const int32_t draw = platform::Engine::Current().random().RangeInt(kFirstDraw, kDrawEnd);
    // A missing help map or a draw in a gap between ranges gives tier 0, which is looked up like
    // any other tier; if no survivor matches, ShowOneOf logs it and closes the panel.
    const int32_t drawnTier = TierOfDraw(mapId, draw);
    if (!ShowOneOf(Candidates(drawnTier), drawnTier)) {
        return;
    }
    Play(SoundList::sound_play_explore_sfx_rescue);
    World& world = *World::Instance();
    // Raised before the report, so the mission receives the total that includes this rescue.
    ++world.groupInfo.totalCount_SavePlayer;
    MgrMission::Report(kRescuedMission, world.groupInfo.totalCount_SavePlayer);
}

int32_t PanelFindPlayer::TierOfDraw(int32_t mapId, int32_t draw) {
    const map_help_rewardRow* row = MgrData::GetMapHelpData(mapId);
    if (row == nullptr) {
        return 0;
    }
    const std::array<std::pair<int32_t, int32_t>, 4> ranges = {{{row->_tier01_min, row->_tier01_max},
                                                                {row->_tier02_min, row->_tier02_max},
                                                                {row->_tier03_min, row->_tier03_max},
                                                                {row->_tier04_min, row->_tier04_max}}};
    // Both ends are inclusive and the first match wins. With tier 1 at 1..6000 and tier 2 at
    // 6001..9000, a draw of 7000 matches index 1 and returns tier 2.
    for (std::size_t i = 0; i < ranges.size(); ++i) {
        // A tier the map never offers holds -1 at both ends, which no draw reaches.
        if (ranges[i].first <= draw && draw <= ranges[i].second) {
            return static_cast<int32_t>(i) + 1;
        }
    }
    return 0;
}

std::vector<int32_t> PanelFindPlayer::Candidates(int32_t wanted) {
    std::vector<int32_t> ids;
    const std::vector<characterRow>& rows = character::Instance().Rows;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i]._tier == wanted && rows[i]._get_type == kFoundAtRandom) {
            // A survivor's id is its row position in the character table, so reordering the rows
            // changes which survivor an id means.
            ids.push_back(static_cast<int32_t>(i));
        }
    }
    return ids;
}

std::vector<int32_t> PanelFindPlayer::TutorialCandidates() const {
    const World& world = *World::Instance();
    const int32_t favourite = world.indexFavoriteWeapon;
    const int32_t arcade = world.arcadeInfo.weaponType;
    std::vector<int32_t> ids;
    for (const int32_t candidate : Candidates(1)) {
        const int32_t type = character::Instance().Rows[static_cast<std::size_t>(candidate)]._weapon_type;
        // With favourite 2 and arcade 2, types other than 2 pass; with favourite 2 and arcade 3,
        // just type 3 passes.
        if (arcade == favourite ? type != favourite : type == arcade) {
            ids.push_back(candidate);
        }
    }
    return ids;
}

bool PanelFindPlayer::ShowOneOf(const std::vector<int32_t>& candidates, int32_t shownTier) {
    // Checked before the pick, since an empty list has no valid index.
    if (candidates.empty()) {
        platform::Log::Error("[PanelFindPlayer] No survivor of tier " + std::to_string(shownTier) +
                             " can be found; the victory panel follows");
        Close();
        return false;
    }
    // The upper bound is exclusive: three candidates give a pick of 0, 1 or 2.
    const int32_t pick =
        platform::Engine::Current().random().RangeInt(0, static_cast<int32_t>(candidates.size()));
    SetPlayData(candidates[static_cast<std::size_t>(pick)], 0, shownTier);
    return true;
}

// The grade comes before the tier here, while AddNewPlayer takes the tier first. All are plain
// integers, so the compiler will not catch a swap.
void PanelFindPlayer::SetPlayData(int32_t playerId, int32_t playerGrade, int32_t playerTier) {
    PlayerInfo record;
    record.playerID = playerId;
    record.playerTier = playerTier;
    record.playerGrade = playerGrade;
    id = playerId;
    grade = playerGrade;
    tier = playerTier;
    // The weapon is looked up only once the id is known to have a character row. Without a weapon
    // the texts, card and chain image stay as they were, though id, grade and tier are already
    // set.
    const weaponRow* weapon = PlayerInfo::CharacterRow(playerId) != nullptr ? record.WeaponRow() : nullptr;
    if (weapon == nullptr) {
        platform::Log::Error("[PanelFindPlayer] Survivor " + std::to_string(playerId) +
                             " has no weapon row to show");
        return;
    }
    SetText(textDamage, record.GetPlayerDamageString());
    // The delay is turned into shots per second: 0.25 shows as 4.0. A delay of zero or less shows
    // 0 instead of dividing by it.
    const float perShot = weapon->_attack_delay > 0.f ? 1.f / weapon->_attack_delay : 0.f;
    SetText(textPerShot, platform::NumberText::Format(perShot, platform::NumberText::Pattern::N1));
    SetText(textPenetration,
            platform::NumberText::Format(static_cast<float>(weapon->_penetration_rate) * 0.1f,
                                         platform::NumberText::Pattern::N1) +
                "%");
    shown_ = record;
    if (platform::GameObject* card = ctrPlayerCard.get()) {
        if (ICtrPlayerCard* drawn = ICtrPlayerCard::Of(*card)) {
            drawn->SetPlayerData(shown_);
        }
    }
    // Tiers start at 1 and the sprite list at 0, so tier 1 takes the first sprite. A tier outside
    // the list leaves the image unchanged.
    if (platform::Image* chain = imgChain.get();
        chain != nullptr && playerTier >= 1 && static_cast<std::size_t>(playerTier) <= spriteChains.size()) {
        chain->sprite(spriteChains[static_cast<std::size_t>(playerTier - 1)]);
    }
}

void PanelFindPlayer::ClickRecruit() {
    Play(SoundList::sound_common_btn_default_option);
    World& world = *World::Instance();
    // The clamp matters because a negative slot count cast to size_t would become huge and the
    // group would never look full. When it is full the panel stays open, so the survivor can still
    // be rejected.
    if (world.listPlayer.size() >= static_cast<std::size_t>(std::max(0, world.totalCountPlayerSlot))) {
        Play(SoundList::sound_common_sfx_tooltip_warning);
        if (GameManager* manager = GameManager::Instance()) {
            manager->MiddleToast(platform::Localization::Current().Translate(kNoSlotTerm), false);
        }
        return;
    }
    world.AddNewPlayer(id, tier, grade);
    ServerEventLogger::Log(kRecruitEvent, kRecruitCategory,
                           "{\"tier\":" + std::to_string(tier) + ",\"grade\":" + std::to_string(grade) + "}");
    Close();
}

void PanelFindPlayer::ClickReject() {
    Play(SoundList::sound_common_btn_default_option);
    Close();
}

void PanelFindPlayer::Close() {
    if (CtrSearchResult* root = CtrSearchResult::Instance()) {
        root->ClickFindPlayerClose();
    }
}
