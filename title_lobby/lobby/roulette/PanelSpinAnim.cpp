/*
 * Turns the name of a clip event into a call on the roulette: the subscription made on enable
 * feeds OnAnimationEvent, which picks the forwarder by exact string and ignores other names. The
 * forwarders do nothing when the roulette's Ref gives null.
 */
#include "title_lobby/lobby/roulette/PanelSpinAnim.h"

#include "platform/animation/Animator.h"
#include "platform/scene/GameObject.h"
#include "title_lobby/lobby/roulette/PanelSpin.h"

void PanelSpinAnim::OnEnable() {
    if (platform::Animator* animator = gameObject().GetComponent<platform::Animator>()) {
        animationLink_ =
            animator->animationEvent().Subscribe([this](const std::string& name) { OnAnimationEvent(name); });
    }
}

void PanelSpinAnim::OnDisable() {
    // The handler captures this, so the link must not outlast the enabled state; OnEnable
    // subscribes again.
    animationLink_.Reset();
}

void PanelSpinAnim::OnAnimationEvent(const std::string& name) {
    if (name == "ChangeSlot") {
        ChangeSlot();
    } else if (name == "FxSparkStop") {
        FxSparkStop();
    } else if (name == "EndPanelSpin") {
        EndPanelSpin();
    }
}

void PanelSpinAnim::ChangeSlot() {
    if (PanelSpin* spin = _PanelSpin.get()) {
        spin->ChangeSlot();
    }
}

void PanelSpinAnim::FxSparkStop() {
    if (PanelSpin* spin = _PanelSpin.get()) {
        spin->FxSparkOff();
    }
}

void PanelSpinAnim::EndPanelSpin() {
    if (PanelSpin* spin = _PanelSpin.get()) {
        spin->EndSpin();
    }
}
