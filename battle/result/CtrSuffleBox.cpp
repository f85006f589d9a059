/*
 * Runs the row of reward boxes: StartShowItems turns the filled boxes into closed, glowing,
 * clickable ones and hides the rest, while Update moves the row or holds its boxes upright as long
 * as the public flags ask for it. The boxes must have been filled through ItemBox::SettingItem
 * before StartShowItems, since that decides which of them are shown.
 */
#include "battle/result/CtrSuffleBox.h"

#include <algorithm>

#include "battle/result/ItemBox.h"
#include "platform/Engine.h"
#include "platform/random/RandomSource.h"
#include "platform/scene/Transform.h"

std::optional<std::string> CtrSuffleBox::GetSprite(const std::vector<std::string>& sprites,
                                                   std::string_view name) {
    const auto found = std::find(sprites.begin(), sprites.end(), name);
    return found != sprites.end() ? std::optional<std::string>(*found) : std::nullopt;
}

void CtrSuffleBox::StartShowItems() {
    // Every filled box gets its closed look in this first pass, before the second pass makes any
    // of them clickable.
    for (const platform::Ref<ItemBox>& box : itemBox) {
        if (ItemBox* live = box.get(); live != nullptr && live->filled()) {
            live->ShowItem();
        }
    }
    for (const platform::Ref<ItemBox>& box : itemBox) {
        ItemBox* live = box.get();
        if (live == nullptr) {
            continue;
        }
        // A box the loot left out stays out of the row.
        if (!live->filled()) {
            live->gameObject().SetActive(false);
            continue;
        }
        live->imageBoxGlowOff();
        live->EnableBlueGlow();
        if (platform::Button* click = live->button()) {
            click->interactable(true);
        }
    }
    if (platform::GameObject* effect = fxStartParticle.get()) {
        effect->SetActive(false);
    }
}

void CtrSuffleBox::Start() {
    // The rest position is taken once, before any shaking, because Update places the row relative
    // to it.
    initialPosition = transform().localPosition();
}

void CtrSuffleBox::Update() {
    if (_isShaking) {
        const platform::Vector3 jitter = platform::Engine::Current().random().InsideUnitSphere();
        // The offset is added to the rest position and not to the current one, so the row cannot
        // drift away. With a shakePower of 5 it stays within 5 units of its place.
        transform().localPosition(initialPosition + jitter * shakePower);
    }
    // Sets the rotation back on each update while the flag is on, so a tilt given to a box in
    // between does not last.
    if (isAnim) {
        for (const platform::Ref<ItemBox>& box : itemBox) {
            if (ItemBox* live = box.get()) {
                live->transform().localEulerZ(0.f);
            }
        }
    }
}
