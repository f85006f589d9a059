#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"

// The tutorial's anchors on the result screen, present only while the tutorial places them. The tutorial
// builds it; the victory panel calls the four pointers, each showing the blocking overlay and the hand at
// its step's place. The newest one is Instance while it lives.
class Result_ResourceDataLink : public platform::Behaviour {
public:
    // The screen's tutorial link, or null.
    static Result_ResourceDataLink* Instance() { return instance_.get(); }

    virtual void Action_Step06() = 0;
    virtual void Action_Step11() = 0;
    virtual void Action_Step16() = 0;
    virtual void Action_Step21() = 0;

protected:
    Result_ResourceDataLink() = default;
    void Awake() override { instance_ = this; }

private:
    static inline platform::Ref<Result_ResourceDataLink> instance_;
};
