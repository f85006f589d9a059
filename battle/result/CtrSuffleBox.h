#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Vector3.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

class ItemBox;

// The row of reward boxes on the victory screen: the boxes in row order, the item pictures ("item_" +
// id) and their glows ("item_glow_" + id), the start-up effect, and the row's jitter.
class CtrSuffleBox : public platform::Behaviour {
public:
    // The first picture of the list with that name, or none.
    static std::optional<std::string> GetSprite(const std::vector<std::string>& sprites,
                                                std::string_view name);

    // Shows the filled boxes closed and clickable; a box left empty is hidden. The start effect goes.
    void StartShowItems();

    std::vector<std::string> spriteItems;
    std::vector<std::string> spriteBlueGlow;
    std::vector<platform::Ref<ItemBox>> itemBox;
    platform::Ref<platform::GameObject> fxStartParticle;
    bool _isShaking = false;
    float shakePower = 0.f;
    bool isAnim = false;
    platform::Vector3 initialPosition{};

protected:
    void Start() override;
    void Update() override;
};
