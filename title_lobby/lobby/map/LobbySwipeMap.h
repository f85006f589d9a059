#pragma once

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "platform/ui/Image.h"
#include "title_lobby/lobby/ILobbySwipeMap.h"

// The lobby's drawn map, which pans sideways between the camp view and the survivor-search view with four
// layers moving by different distances, for depth; the search panel opens when the search view is
// reached. A press only records where it fell: dragging does not pan. While the map is active its
// campfire flickers.
class LobbySwipeMap : public platform::Behaviour, public ILobbySwipeMap {
public:
    static constexpr float MoveTime = 0.5f;
    static constexpr float Move1 = 600.f;
    static constexpr float Move2 = 300.f;
    static constexpr float Move3 = 80.f;
    static constexpr float Move4 = 10.f;
    // The map's own distance and the positions past which it does not pan further.
    static constexpr float kMapMove = 1334.f;
    static constexpr float kRightLimit = -874.f;
    static constexpr float kLeftLimit = 460.f;
    static constexpr float kLightSeconds = 1.f;

    // Each optional.
    platform::Ref<platform::GameObject> deapth_1;
    platform::Ref<platform::GameObject> deapth_2;
    platform::Ref<platform::GameObject> deapth_3;
    platform::Ref<platform::GameObject> deapth_4;
    platform::Ref<platform::GameObject> _PanelSearch;
    platform::Ref<platform::Image> rightLight;
    platform::Ref<platform::Image> campfire;
    platform::Vector2 _firstPos;
    bool _isDown = false;
    bool _isAnim = false;
    bool _isRight = false;
    platform::Vector3 initialPosition;
    float shakePower = 0.05f;

    // To the search view; nothing when the map is there already.
    void MoveRight() override;
    // Back to the camp view; nothing when the map is there already.
    void MoveLeft() override;
    void HidePanelSearch() override;
    // A press on the map.
    void OnPointerDown(platform::Vector2 position);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // The map and its layers by the distances times the direction (-1 right, +1 left).
    void Pan(float direction, float light);
    platform::Routine Campfire();
    void PlaceCampfire();

    platform::RoutineHandle campfire_;
};
