/*
 * Draws a survivor's summary from an id, a grade and a tier. The character row gives the name and
 * weapon type, the grade picks the name's colour and the stars, and the tier picks the background,
 * the rank and the tint of weapon and rank. The overloads meet in the one taking three numbers,
 * which Start also reaches for the current survivor.
 */
#include "world_map/sortie/PanelMapDetail_PlayerDetail.h"

#include <algorithm>

#include "game_state/records/PlayerInfo.h"
#include "game_state/screens/ICtrPlayerUI.h"
#include "game_state/util/Constants.h"
#include "game_state/world/World.h"
#include "platform/ui/Localization.h"
#include "tables/character.h"

namespace {

constexpr int32_t kColours = static_cast<int32_t>(Constants::COLOR_GRADE.size());

// Grades count from 0 and index the table directly; -1 takes the first colour and a grade past the
// end takes the last.
platform::Color GradeColour(int32_t grade) {
    return Constants::COLOR_GRADE[static_cast<std::size_t>(std::clamp(grade, 0, kColours - 1))];
}

// Tiers count from 1; a tier outside the table takes its nearest entry.
std::size_t TierEntry(int32_t tier) {
    // Tier 3 gives entry 2, and tiers 0 and 1 both give entry 0. The result is always a valid
    // index into COLOR_GRADE, but picture lists still need their own check.
    return static_cast<std::size_t>(std::clamp(tier, 1, kColours) - 1);
}

// The picture at the index, tinted and at its own size; nothing without the image or the picture.
void ShowTinted(const platform::Ref<platform::Image>& image, const std::vector<platform::Sprite>& pictures,
                std::size_t index, platform::Color tint) {
    if (!image || index >= pictures.size()) {
        return;
    }
    image->sprite(pictures[index].name);
    image->color(tint);
    image->SetNativeSize();
}

}  // namespace

void PanelMapDetail_PlayerDetail::Awake() {
    // An image already set by the layout is kept.
    if (!imgBG) {
        if (platform::Image* own = gameObject().GetComponent<platform::Image>()) {
            imgBG = *own;
        }
    }
}

void PanelMapDetail_PlayerDetail::Start() {
    if (const PlayerInfo* current = World::Instance()->currentPlayerInfo.get()) {
        SetPlayData(*current);
    }
}

void PanelMapDetail_PlayerDetail::SetPlayData(const PlayerInfo& info) {
    SetPlayData(info.playerID, info.playerGrade, info.playerTier);
}

void PanelMapDetail_PlayerDetail::SetPlayData(int32_t id, int32_t grade, int32_t tier) {
    const characterRow* row = PlayerInfo::CharacterRow(id);
    if (row == nullptr) {
        return;
    }
    const std::size_t entry = TierEntry(tier);
    if (imgBG && entry < spriteBGs.size()) {
        imgBG->sprite(spriteBGs[entry].name);
    }
    SetWeapon(row->_weapon_type, tier);
    if (textPlayerName) {
        textPlayerName->text(platform::Localization::Current().Translate(row->_name));
        textPlayerName->color(GradeColour(grade));
    }
    ShowTinted(imageRank, spriteRanks, entry, Constants::COLOR_GRADE[entry]);
    // Star k lights when the grade is at least k, so grade 0 lights one star and grade 2 lights
    // stars 0, 1 and 2. Setting both states clears stars left from a survivor of higher grade.
    for (std::size_t k = 0; k < starFills.size(); ++k) {
        if (platform::GameObject* star = starFills[k].get()) {
            star->SetActive(grade >= static_cast<int32_t>(k));
        }
    }
    if (platform::GameObject* copy = ctrPlayerUI.get()) {
        if (ICtrPlayerUI* figure = ICtrPlayerUI::Of(*copy)) {
            figure->SetPlaySkin(id);
        }
    }
}

void PanelMapDetail_PlayerDetail::SetWeapon(int32_t weaponType, int32_t tier) {
    // A negative type leaves the weapon picture alone and never reaches the unsigned cast below.
    if (weaponType < 0) {
        return;
    }
    const std::size_t entry = TierEntry(tier);
    ShowTinted(imgWeapon, spriteWeapons, static_cast<std::size_t>(weaponType), Constants::COLOR_GRADE[entry]);
}
