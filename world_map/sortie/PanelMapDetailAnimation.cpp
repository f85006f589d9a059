/*
 * Ties a MapDetailMotion to the object's life cycle; the slide-in gets an empty callback because
 * nothing here waits for it.
 */
#include "world_map/sortie/PanelMapDetailAnimation.h"

void PanelMapDetailAnimation::Awake() {
    motion_.Capture(background, topBar, content);
    motion_.ToCreated();
}

void PanelMapDetailAnimation::OnEnable() {
    motion_.In({});
}

void PanelMapDetailAnimation::OnDisable() {
    motion_.ToCreated();
}

void PanelMapDetailAnimation::OutAnimation() {
    motion_.Out();
}
