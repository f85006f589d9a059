#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"

// The tutorial's anchors in a battle scene, present only in the scenes that carry them. The tutorial
// builds it; the battle calls the three actions. The newest one is Instance while it lives.
class Play_ResourceDataLink : public platform::Behaviour {
public:
    // The scene's tutorial link, or null.
    static Play_ResourceDataLink* Instance() { return instance_.get(); }

    // The death of an early day: holds the countdown and the input and offers the replay.
    virtual void Action_Replay() = 0;
    // The time-out of an early day: the same with the time-out toast.
    virtual void Action_TimeOut() = 0;
    // The bullet step: points at the bullet switch.
    virtual void Action_Bullet() = 0;

protected:
    Play_ResourceDataLink() = default;
    void Awake() override { instance_ = this; }

private:
    static inline platform::Ref<Play_ResourceDataLink> instance_;
};
