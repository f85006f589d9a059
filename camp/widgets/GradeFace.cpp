/*
 * Paints a survivor into whatever widgets the caller's Parts refer to, holding no state of its
 * own. Show finds the character row first, then hands the colours to SetGrade and the weapon icon
 * to SetWeapon, and itself fills in the name, the stars and the figure. Both setters can also be
 * called alone to recolour a card that is already filled. Pictures are chosen through a range
 * check, colours through a clamp.
 */
#include "camp/widgets/GradeFace.h"

#include <algorithm>
#include <string>

#include "game_state/records/PlayerInfo.h"
#include "game_state/util/Constants.h"
#include "platform/ui/Localization.h"
#include "tables/character.h"

namespace {

bool InRange(int32_t index, std::size_t size) {
    return index >= 0 && static_cast<std::size_t>(index) < size;
}

void Picture(const platform::Ref<platform::Image>& image, const std::vector<platform::Sprite>& pictures,
             int32_t index) {
    if (platform::Image* live = image.get(); live != nullptr && InRange(index, pictures.size())) {
        live->sprite(pictures[static_cast<std::size_t>(index)].name);
    }
}

void Tint(const platform::Ref<platform::Text>& text, platform::Color colour) {
    if (platform::Text* live = text.get()) {
        live->color(colour);
    }
}

}  // namespace

platform::Color GradeFace::Colour(int32_t grade) {
    // The clamp keeps the index inside the array: -1 reads entry 0, and a grade past the end reads
    // the last entry.
    const int32_t last = static_cast<int32_t>(Constants::COLOR_GRADE.size()) - 1;
    return Constants::COLOR_GRADE[static_cast<std::size_t>(std::clamp(grade, 0, last))];
}

const characterRow* GradeFace::Show(const Parts& parts, int32_t id, int32_t grade, int32_t tier) {
    // Looked up before any widget is touched, so that a null result means the card is unchanged.
    const characterRow* row = PlayerInfo::CharacterRow(id);
    if (row == nullptr) {
        return nullptr;
    }
    SetGrade(parts, grade);
    SetWeapon(parts, row->_weapon_type, grade);
    if (platform::Text* name = parts.name.get()) {
        name->text(row->_name);
    }
    for (std::size_t k = 0; k < parts.stars.size(); ++k) {
        if (platform::Image* star = parts.stars[k].get()) {
            // Tier 3 lights stars 0, 1 and 2 and hides the rest; tier 0 hides them all. Each star
            // is set either way, so a reused card keeps none from the survivor before.
            star->gameObject().SetActive(static_cast<int32_t>(k) < tier);
        }
    }
    if (CtrPlayerUI* figure = parts.figure.get()) {
        figure->SetPlaySkin(id);
    }
    return row;
}

void GradeFace::SetGrade(const Parts& parts, int32_t grade) {
    // Takes the grade unclamped: an index the list lacks keeps the old background, though the tint
    // below still falls back to the nearest grade.
    Picture(parts.background, parts.backgrounds, grade);
    const platform::Color colour = Colour(grade);
    Tint(parts.name, colour);
    Tint(parts.gradeName, colour);
    for (const platform::Ref<platform::Image>& star : parts.stars) {
        if (platform::Image* live = star.get()) {
            live->color(colour);
        }
    }
    if (platform::Text* label = parts.gradeName.get();
        label != nullptr && InRange(grade, kGradeTerms.size())) {
        label->text(
            platform::Localization::Current().Translate(kGradeTerms[static_cast<std::size_t>(grade)]));
    }
}

void GradeFace::SetWeapon(const Parts& parts, int32_t weaponType, int32_t grade) {
    Picture(parts.weapon, parts.weapons, weaponType);
    // The tint does not depend on the picture: a weapon type without one keeps the old icon but
    // still takes the grade's colour.
    if (platform::Image* icon = parts.weapon.get()) {
        icon->color(Colour(grade));
    }
}
