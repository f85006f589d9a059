#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerReceiver.h"
#include "platform/ui/ScrollView.h"

class CtrStrongBox;
class PopupStrongBoxNumSlot;

// One number wheel of the safe: an endless column of the ten digits that a vertical drag turns. The
// wheel takes the drags itself (it comes before its scroll view on its object) and moves its column
// while the scroll view is enabled; once the centre digit passes a limit the wheel steps, moving the
// digit at one end of the column to the other. The digit at the centre (the column's fifth child) is
// the dialled one. An empty safe's wheel only springs back.
class PopupStrongBox : public platform::PointerReceiver {
public:
    static constexpr float kTopY = 316.f;
    static constexpr std::size_t kCentreChild = 4;
    static constexpr float kEmptyPull = 50.f;
    static constexpr platform::Color kFailColor{1.f, 0.f, 0.f, 1.f};
    static constexpr float kFailHoldSeconds = 0.3f;
    static constexpr float kFailBackSeconds = 0.1f;

    platform::Ref<CtrStrongBox> _CtrStrongBox;
    std::vector<platform::Ref<PopupStrongBoxNumSlot>> slots;
    platform::Ref<PopupStrongBoxNumSlot> selectSlot;
    int32_t selectNum = 0;
    float distance = 79.f;
    platform::Ref<platform::GameObject> myslotScroll;
    float centerPosY = 0.f;
    float topPosY = 0.f;
    float botPosY = 0.f;
    platform::Ref<platform::GameObject> centerTarget;
    platform::Color defaultColor{0.6f, 0.6f, 0.6f, 1.f};
    platform::Color activeColor = platform::Color::white();
    platform::Ref<platform::ScrollView> scrollRect;
    platform::Ref<platform::Image> imageLighting;

    // The column back at rest, digit 0 at the centre.
    void ResetScrollPanel();
    // The centre digit becomes the dialled one.
    void GetSelectNum();
    // The dialled digit flashes red and the wheel stays still until the flash ends.
    void TextFailEffect();
    void SetScrollEnabled(bool enabled);

    // The pointer's press, drag and release, with world positions.
    void OnPointerDown(const platform::PointerEventData& data) override;
    void OnDrag(const platform::PointerEventData& data) override;
    void OnPointerUp(const platform::PointerEventData& data) override;

protected:
    platform::PointerEventMask handledEvents() const override {
        return platform::MaskOf({platform::PointerEventKind::Down, platform::PointerEventKind::Drag,
                                 platform::PointerEventKind::Up});
    }

private:
    bool Blocked() const;
    bool Empty() const;
    platform::GameObject* Column() const;
    void StepUp(platform::GameObject& column);
    void StepDown(platform::GameObject& column);
    void SpringBack(platform::GameObject& column);
    void PaintCentre(bool active);
    platform::Routine FailEffectCo();

    platform::Vector2 pressPosition_;
};
