/*
 * Fills a survivor card from a player's record or from a character table row alone. Both paths
 * settle the tier colour and weapon type, then pass them to the setters for weapon, rank and
 * background. Parts that are not set are skipped, so a layout may leave some out.
 */
#include "camp/widgets/CtrPlayerCard.h"

#include <algorithm>

#include "game_state/records/PlayerInfo.h"
#include "game_state/util/Constants.h"
#include "platform/ui/Localization.h"
#include "tables/character.h"

namespace {

constexpr int32_t kEmptyEntry = -1;

// The entry of a tier in the five-entry tier lists.
std::size_t TierIndex(int32_t tier) {
    // Out-of-range tiers are pulled to the nearest end: with five entries, tier 0 gives index 0
    // and tier 9 gives index 4.
    return static_cast<std::size_t>(std::clamp(tier, 1, static_cast<int32_t>(Constants::COLOR_GRADE.size())) -
                                    1);
}

// Shows the picture at the index, when the image is set and the list holds one there.
bool ShowPicture(const platform::Ref<platform::Image>& image, const std::vector<platform::Sprite>& pictures,
                 int32_t index) {
    if (!image || index < 0 || index >= static_cast<int32_t>(pictures.size())) {
        return false;
    }
    image->sprite(pictures[static_cast<std::size_t>(index)].name);
    return true;
}

void ShowTintedIcon(const platform::Ref<platform::Image>& image,
                    const std::vector<platform::Sprite>& pictures, int32_t index, platform::Color tint) {
    // Tint and size change only if a picture was shown; otherwise the icon keeps its former look.
    if (ShowPicture(image, pictures, index)) {
        image->color(tint);
        image->SetNativeSize();
    }
}

}  // namespace

void CtrPlayerCard::SetPlayerData(PlayerInfo& info) {
    if (info.playerID == kEmptyEntry) {
        return;
    }
    const characterRow* row = PlayerInfo::CharacterRow(info.playerID);
    if (row == nullptr) {
        return;
    }
    // Writes to the caller's record, so the raised tier outlasts this call.
    if (info.playerTier < 1) {
        info.playerTier = 1;
    }
    const int32_t tier = info.playerTier;
    indexPlayer = info.index;
    // Must come before SetWeapon and SetRank, which tint their icons with colorCard.
    colorCard = Constants::COLOR_GRADE[TierIndex(tier)];
    weaponType = row->_weapon_type;
    if (textPlayerName) {
        textPlayerName->text(platform::Localization::Current().Translate(row->_name));
        textPlayerName->color(platform::Color::white());
    }
    for (std::size_t k = 0; k < imgStars.size(); ++k) {
        if (imgStars[k]) {
            // Grade 0 lights one star and grade 2 lights three.
            imgStars[k]->gameObject().SetActive(static_cast<int32_t>(k) < info.playerGrade + 1);
        }
    }
    SetWeapon(weaponType);
    SetBackground(tier);
    SetRank(tier);
    if (textDamage) {
        textDamage->color(colorCard);
        textDamage->text(info.GetPlayerDamageString());
    }
    if (ctrPlayerUI) {
        ctrPlayerUI->SetPlaySkin(info.playerID);
    }
}

// Previews a character without a record: the tier comes from the table, and the stars, damage text
// and indexPlayer keep their earlier values.
void CtrPlayerCard::SetPlayerSkinData(int32_t id) {
    const characterRow* row = PlayerInfo::CharacterRow(id);
    if (row == nullptr) {
        return;
    }
    const int32_t tier = row->_tier;
    weaponType = row->_weapon_type;
    if (textPlayerName) {
        textPlayerName->text(platform::Localization::Current().Translate(row->_name));
    }
    colorCard = Constants::COLOR_GRADE[TierIndex(tier)];
    if (ctrPlayerUI) {
        ctrPlayerUI->SetPlaySkin(id);
    }
    SetBackground(tier);
    SetRank(tier);
    SetWeapon(weaponType);
}

void CtrPlayerCard::SetWeapon(int32_t type) {
    ShowTintedIcon(imgWeapon, spriteWeapons, type, colorCard);
}

void CtrPlayerCard::SetRank(int32_t rank) {
    ShowTintedIcon(imgRank, spriteRanks, static_cast<int32_t>(TierIndex(rank)), colorCard);
}

void CtrPlayerCard::SetBackground(int32_t tier) {
    ShowPicture(imgBG, spriteBGs, static_cast<int32_t>(TierIndex(tier)));
}
