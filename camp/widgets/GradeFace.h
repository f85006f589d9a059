#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "camp/widgets/CtrPlayerUI.h"
#include "platform/math/Color.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class characterRow;

// A survivor shown in its grade's colours, as the hire list's cards, the survivor list's rows and the
// survivor detail panel's card show one: the grade's background, the character row's name term itself
// (untranslated) and the translated grade name in the grade colour, the weapon-type icon and the tier
// stars tinted alike, and the figure. The caller's parts are passed over where its layout lacks them.
class GradeFace {
public:
    static constexpr std::array<std::string_view, 5> kGradeTerms = {"Rookie", "Veteran", "Hero", "Master",
                                                                    "Legend"};

    struct Parts {
        const platform::Ref<platform::Image>& background;
        const std::vector<platform::Sprite>& backgrounds;
        const platform::Ref<platform::Text>& name;
        const platform::Ref<platform::Text>& gradeName;
        const std::vector<platform::Ref<platform::Image>>& stars;
        const platform::Ref<platform::Image>& weapon;
        const std::vector<platform::Sprite>& weapons;
        const platform::Ref<CtrPlayerUI>& figure;
    };

    // The colour of a grade; a grade outside 0-4 (a damaged save) takes the nearest one.
    static platform::Color Colour(int32_t grade);
    // Shows survivor id at the grade and tier; null (nothing changed) for an id that is no survivor.
    static const characterRow* Show(const Parts& parts, int32_t id, int32_t grade, int32_t tier);
    // The background, and the name, stars and grade name in the grade colour; the grade name is the
    // grade's translated term, and stays as it was for a grade outside 0-4.
    static void SetGrade(const Parts& parts, int32_t grade);
    // The icon of the weapon type in the grade colour.
    static void SetWeapon(const Parts& parts, int32_t weaponType, int32_t grade);
};
