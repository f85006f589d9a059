/*
 * Dresses a survivor's figure from a character table row, either a given one or a drawn one. Image
 * mode turns off early into ShowPicture, so the skeletal halves are left alone there. Otherwise
 * both halves get the same skin, then return to their setup pose, and PlayIdle starts the loop
 * last, so that the pose reset does not follow the new animation.
 */
#include "camp/widgets/CtrPlayerUI.h"

#include "game_state/records/PlayerInfo.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "tables/character.h"

namespace {

constexpr float kUpgradedSkinFrom = 0.5f;

void WearSkin(const platform::Ref<platform::SkeletonAnimation>& half, const std::string& skin) {
    if (half) {
        half->SetSkin(skin);
    }
}

void ToSetupPose(const platform::Ref<platform::SkeletonAnimation>& half) {
    if (half) {
        half->SetToSetupPose();
    }
}

}  // namespace

void CtrPlayerUI::Awake() {
    imgPlayer = gameObject().GetComponent<platform::Image>();
}

void CtrPlayerUI::SetPlaySkin(int32_t id) {
    const characterRow* row = PlayerInfo::CharacterRow(id);
    if (row == nullptr) {
        return;
    }
    if (bImageMode) {
        ShowPicture(row->_skin_index);
        return;
    }
    WearSkin(upper, row->_skin);
    ToSetupPose(upper);
    WearSkin(lower, row->_skin);
    ToSetupPose(lower);
    PlayIdle(row->_weapon_type);
}

void CtrPlayerUI::SetPlaySkin_Random() {
    const std::vector<characterRow>& rows = character::Instance().Rows;
    platform::RandomSource& random = platform::Engine::Current().random();
    const int32_t drawn = random.RangeInt(0, static_cast<int32_t>(rows.size()));
    // An empty table ends here too: with size 0 no index can pass both tests, so the row is not
    // read.
    if (drawn < 0 || drawn >= static_cast<int32_t>(rows.size())) {
        return;
    }
    const characterRow& row = rows[static_cast<std::size_t>(drawn)];
    if (bImageMode) {
        ShowPicture(row._skin_index);
        return;
    }
    // Drawn once for both halves, so that the upper and lower body cannot end up in different
    // skins.
    const std::string& skin = random.Value01() < kUpgradedSkinFrom ? row._skin : row._skin_upgrade;
    WearSkin(upper, skin);
    WearSkin(lower, skin);
    ToSetupPose(upper);
    ToSetupPose(lower);
    PlayIdle(row._weapon_type);
}

void CtrPlayerUI::ShowPicture(int32_t skinIndex) {
    if (!imgPlayer) {
        return;
    }
    // The index comes from the table while the pictures are set on the template, so the two may
    // differ in length; a miss is logged and the old picture stays.
    if (skinIndex < 0 || skinIndex >= static_cast<int32_t>(spritePlayer.size())) {
        platform::Log::Warning("[CtrPlayerUI] no picture " + std::to_string(skinIndex));
        return;
    }
    imgPlayer->sprite(spritePlayer[static_cast<std::size_t>(skinIndex)].name);
}

// Moves the upper half alone; weapon type 0 takes the pistol idle and every other type the common
// one.
void CtrPlayerUI::PlayIdle(int32_t weaponType) {
    if (!upper) {
        return;
    }
    const std::string_view idle = weaponType == 0 ? kIdlePistol : kIdle;
    upper->startingAnimation = std::string(idle);
    upper->startingLoop = true;
    upper->SetAnimation(0, idle, true);
}
