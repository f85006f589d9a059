#pragma once

#include <cstddef>
#include <vector>

#include "platform/render/Sprite.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"

namespace camp {

// The dispatch icon's small animation: while shown it steps through its pictures, half a second each,
// and starts again with the first after the last. Each showing starts with the first picture.
class IconAni_Dispatch final : public platform::Behaviour {
public:
    static constexpr float kStepSeconds = 0.5f;

    platform::Ref<platform::Image> imgIcon;
    std::vector<platform::Sprite> spriteIcons;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Show(std::size_t index);

    std::size_t shown_ = 0;
};

}  // namespace camp
