#pragma once

#include <cstdint>
#include <vector>

#include "camp/widgets/CtrPlayerUI.h"
#include "game_state/screens/ICtrPlayerCard.h"
#include "platform/math/Color.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class PlayerInfo;

// The survivor card, the one way every screen shows a survivor: the translated name, the grade stars,
// the tier's background and rank icon, the weapon-type icon and the damage, tinted in the tier colour,
// and the survivor's figure. It changes no game state but one: a record whose tier is below 1 is shown
// and kept as tier 1.
//
// The screen that holds the card sets its pictures and parts; a part that is not set is passed over, and
// so is a picture the lists do not hold. Tiers outside 1-5 (from a damaged save) show as the nearest one.
class CtrPlayerCard : public platform::Behaviour, public ICtrPlayerCard {
public:
    // The index of the last survivor shown from a record.
    int32_t indexPlayer = 0;
    // Backgrounds and rank icons for tiers 1-5, weapon icons for types 0-3.
    std::vector<platform::Sprite> spriteBGs;
    std::vector<platform::Ref<platform::Image>> imgStars;
    std::vector<platform::Sprite> spriteRanks;
    platform::Ref<platform::Image> imgRank;
    std::vector<platform::Sprite> spriteWeapons;
    platform::Ref<platform::Image> imgWeapon;
    // The weapon type of the survivor's character row.
    int32_t weaponType = 0;
    platform::Ref<platform::Text> textPlayerName;
    platform::Ref<platform::Text> textDamage;
    platform::Ref<CtrPlayerUI> ctrPlayerUI;
    platform::Ref<platform::Image> imgBG;
    // The tier colour of the survivor shown last.
    platform::Color colorCard = platform::Color::white();

    // An empty entry (id -1), or an id that is no survivor, leaves the card as it was.
    void SetPlayerData(PlayerInfo& info) override;
    // A survivor of the character table without a record (the book): name, tier colour, figure and
    // icons; the name's colour, the stars, the damage and indexPlayer stay as they were.
    void SetPlayerSkinData(int32_t id);
    // The weapon-type icon and the tier's rank icon, tinted with colorCard at the picture's own size.
    void SetWeapon(int32_t type);
    void SetRank(int32_t rank);

private:
    void SetBackground(int32_t tier);
};
