#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

// One building's picture on the lobby map: the sprite of the "Building_Atlas" sheet named by the
// building's prefix and its picture level, which grows with the building's level (the house's with the
// group's). A name the sheet lacks keeps the picture as it is.
class BuildingFirstSet : public platform::Behaviour {
public:
    enum class BuildingState : int32_t {
        food = 0,
        foodstorage = 1,
        water = 2,
        waterstorage = 3,
        home = 4,
        none = 5
    };

    static constexpr std::string_view kAtlas = "Building_Atlas";

    BuildingState build = BuildingState::none;
    // The sprite name's prefix.
    std::string upgrade;
    int32_t level = 0;
    // Effects replayed on an upgrade.
    platform::Ref<platform::GameObject> fx1;
    platform::Ref<platform::GameObject> fx2;

    // Prefix and picture level from the building, and the picture shown; none changes nothing.
    void InitData();
    // The same after an upgrade, with the effects replayed.
    void SetData();
    // Puts the sheet's sprite named prefix + level on the object's image, when the sheet has one.
    void ChangeSprite();

    // The house's picture level by the group's level.
    static int32_t HomeLevel(int32_t groupLevel);

protected:
    void Start() override;
    void OnDisable() override;

private:
    // False for none.
    bool SetLevel();
};
