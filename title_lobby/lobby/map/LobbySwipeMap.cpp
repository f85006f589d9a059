/*
 * Pans the map with tweens and keeps a campfire coroutine running while enabled. MoveRight and
 * MoveLeft test the map's local x against a limit, then give Pan a direction and a light strength.
 * Pan starts the tweens of the light, the map and the layers that are set. The campfire shares no
 * state with the pan.
 */
#include "title_lobby/lobby/map/LobbySwipeMap.h"

#include <array>

#include "platform/Engine.h"
#include "platform/random/RandomSource.h"
#include "platform/scene/Transform.h"
#include "platform/tasks/Wait.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTween.h"
#include "platform/tween/Tween.h"
#include "platform/tween/WidgetTween.h"

namespace {

constexpr float kDimAlpha = 0.2f;
constexpr float kBrightAlpha = 0.5f;
constexpr float kFlickerSeconds = 0.1f;

// The target is fixed at the call from the current position: 460 with a distance of -1334 gives
// -874, which is kRightLimit.
platform::Tween MoveBy(platform::GameObject& object, float distance) {
    platform::Transform& transform = object.transform();
    return platform::TransformTween::LocalMoveX(transform, transform.localPosition().x + distance,
                                                LobbySwipeMap::MoveTime)
        .SetEase(platform::Ease::InOutCubic);
}

}  // namespace

void LobbySwipeMap::MoveRight() {
    if (transform().localPosition().x <= kRightLimit) {
        return;
    }
    _isRight = true;
    Pan(-1.f, 1.f);
}

void LobbySwipeMap::MoveLeft() {
    if (transform().localPosition().x >= kLeftLimit) {
        return;
    }
    _isRight = false;
    Pan(1.f, 0.f);
}

void LobbySwipeMap::HidePanelSearch() {
    if (platform::GameObject* panel = _PanelSearch.get()) {
        panel->SetActive(false);
    }
}

void LobbySwipeMap::Pan(float direction, float light) {
    _isAnim = true;
    if (platform::Image* image = rightLight.get()) {
        platform::WidgetTween::Fade(*image, light, kLightSeconds).SetEase(platform::Ease::OutCubic);
    }
    // The tween may finish after the map is gone, so the callback holds a Ref and tests it.
    MoveBy(gameObject(), direction * kMapMove).OnComplete([self = platform::Ref<LobbySwipeMap>(*this)] {
        if (LobbySwipeMap* map = self.get()) {
            map->_isDown = false;
            map->_isAnim = false;
        }
    });
    const std::array<std::pair<const platform::Ref<platform::GameObject>*, float>, 4> layers = {
        {{&deapth_1, Move1}, {&deapth_2, Move2}, {&deapth_3, Move3}, {&deapth_4, Move4}}};
    for (const auto& [layer, distance] : layers) {
        platform::GameObject* object = layer->get();
        if (object == nullptr) {
            continue;
        }
        platform::Tween move = MoveBy(*object, direction * distance);
        // The direction is negative only for MoveRight, so panning back to the camp does not open
        // the panel.
        if (layer == &deapth_4 && direction < 0.f) {
            // The last layer settles last: the search view is reached.
            move.OnComplete([panel = _PanelSearch] {
                if (platform::GameObject* search = panel.get()) {
                    search->SetActive(true);
                }
            });
        }
    }
}

void LobbySwipeMap::OnPointerDown(platform::Vector2 position) {
    // Keeps the first press since the last finished pan. Letting go does not clear _isDown; the
    // completion of a pan does.
    if (!_isDown) {
        _firstPos = position;
        _isDown = true;
    }
}

void LobbySwipeMap::OnEnable() {
    if (platform::Image* fire = campfire.get()) {
        // Read before the routine starts, because PlaceCampfire needs it as the centre of its
        // shaking.
        initialPosition = fire->transform().localPosition();
    }
    if (campfire_) {
        StopCoroutine(campfire_);
    }
    campfire_ = StartCoroutine(Campfire());
}

void LobbySwipeMap::OnDisable() {
    if (campfire_) {
        StopCoroutine(campfire_);
        campfire_ = {};
    }
    // Stopping the routine does not end a fade it has already started, so that is killed
    // separately.
    if (platform::Image* fire = campfire.get()) {
        platform::Tween::Kill(*fire);
    }
}

void LobbySwipeMap::PlaceCampfire() {
    if (platform::Image* fire = campfire.get()) {
        const platform::Vector3 offset = platform::Engine::Current().random().InsideUnitSphere() * shakePower;
        // The offset is added to the saved place, not the current one, so the shakes do not add up
        // and the fire stays within shakePower of it.
        fire->transform().localPosition(initialPosition + offset);
    }
}

platform::Routine LobbySwipeMap::Campfire() {
    while (gameObject().activeInHierarchy()) {
        PlaceCampfire();
        if (platform::Image* fire = campfire.get()) {
            platform::WidgetTween::Fade(*fire, kDimAlpha, kFlickerSeconds);
        }
        co_await platform::WaitForSeconds(kFlickerSeconds);
        // Fetched again after the wait, since the image may have gone in the meantime.
        if (platform::Image* fire = campfire.get()) {
            platform::WidgetTween::Fade(*fire, kBrightAlpha, kFlickerSeconds);
        }
        PlaceCampfire();
        co_await platform::WaitForSeconds(kFlickerSeconds);
        co_await platform::NextFrame();
    }
}
