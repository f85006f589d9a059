#pragma once

#include <array>
#include <cstdint>

#include "platform/physics2d/TriggerReceiver2D.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"

namespace platform {
class Collider2D;
class GameObject;
class SpriteRenderer;
class Text;
}  // namespace platform

// A drop box: a new scene object that a spawned enemy makes out of sight, rolling its content the moment
// it is made, and that the enemy's ordinary death puts down where it fell. The survivor walking in opens
// it once: the content is paid into World at once (the next save keeps it), the item rises out of the box
// while the box fades, and the box is hidden for the rest of the scene. Boxes are not pooled.
class CtrDropItem : public platform::Behaviour, public platform::TriggerReceiver2D {
public:
    static constexpr int32_t kItemCount = 16;
    // Item indexes whose amount grows with a camp search level.
    static constexpr int32_t kFood = 1;
    static constexpr int32_t kWater = 2;
    static constexpr int32_t kWood = 3;
    static constexpr int32_t kParts = 5;
    static constexpr float kFadeDelay = 0.2f;
    static constexpr float kFadeSeconds = 0.2f;
    static constexpr float kRiseFromY = 0.5f;
    static constexpr float kRiseToY = 1.5f;
    static constexpr float kRiseSeconds = 1.f;

    platform::Ref<platform::GameObject> objItem;
    platform::Ref<platform::Text> textCount;
    platform::Ref<platform::SpriteRenderer> imgItem;
    platform::Ref<platform::SpriteRenderer> imgBox;
    platform::Sprite spriteCloseBox;
    platform::Sprite spriteOpenBox;
    std::array<platform::Sprite, kItemCount> spriteItems;
    int32_t indexItem = 0;
    int32_t itemCount = 1;
    platform::Ref<platform::Collider2D> collider2D;

    // The item index of a draw in 0..999 (a draw outside gives the nearest end's item).
    static int32_t ItemOfDraw(int32_t draw);
    // What a box pays of a resource whose search level is given: 1 at level 0, else 1 + level / 10.
    static int32_t FindAmount(int32_t level);

    // Rolls the content, with the search levels as they stand now.
    void SetData();
    void OpenBox();
    // Pays the rolled content; the argument is not read, the rolled index decides.
    void GetItem(int32_t index);

    void OnTriggerEnter2D(platform::Collider2D& other) override;

protected:
    void Awake() override;

private:
    // The amount of an index at the current search levels.
    static int32_t AmountOf(int32_t index);
    void StartTweens();
};
