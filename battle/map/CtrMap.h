#pragma once

#include <vector>

#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "platform/scene/TemplateRef.h"

// The battle scene's map root, one per scene: it places the map piece of the battle's map, owns the two
// black-fog fences that close over the screen at the start and between stage waves and open to the
// width of the map's size class, owns the next-wave gate, and shows the tutorial messages of the first
// battles.
class CtrMap : public platform::Behaviour {
public:
    // The scene's map, or null.
    static CtrMap* Instance() { return instance_.get(); }

    // Opens the fog to the enemy manager's size class.
    void OpenBlackFog();
    void CloseBlackFog();

    // One piece per map, found by its name: "map" followed by the map id.
    std::vector<platform::TemplateRef> mapPieceTemplates;
    // The fences, each with a sprite; moved along their local x.
    platform::Ref<platform::GameObject> objFenceLeft;
    platform::Ref<platform::GameObject> objFenceRight;
    // Shown by the enemy manager while a cleared stage wave waits for the survivor.
    platform::Ref<platform::GameObject> objNextWaveGate;
    // The fog's edges of the last opening.
    float posX_Left = -2.05f;
    float posX_Right = 2.05f;

protected:
    void Awake() override { instance_ = this; }
    void Start() override;

private:
    platform::Routine CoStart();
    void PlaceMapPiece();
    void ShowTutorialMessages();
    // Both fences to their local x.
    void MoveFences(float left, float right, float duration);
    void FadeFences(float alpha);

    static inline platform::Ref<CtrMap> instance_;
};
