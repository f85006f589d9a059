#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"
#include "platform/tasks/CancellationToken.h"

namespace platform {

// Names an Invoke or InvokeRepeating call for CancelInvoke.
struct InvokeHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

// A component that the frame loop calls. Within a frame the loop calls behaviours in creation order.
// Life cycle: Awake once when its object first becomes active; OnEnable each time it becomes active and
// enabled; Start once, before its first Update; Update and LateUpdate each frame while active and
// enabled; OnDisable when it stops being so; OnDestroy once, at the end of the frame of Destroy.
class Behaviour : public Component {
public:
    ~Behaviour() override;

    bool enabled() const { return enabled_; }
    void enabled(bool value);
    bool isActiveAndEnabled() const;

    // Fires when this behaviour is destroyed: a coroutine of this object awaits with it so that it can
    // never resume into a destroyed object.
    CancellationToken destroyCancellationToken() const { return destroySource_.Token(); }
    // Its end has begun: an OnDisable that runs now comes from the destruction (of the object or of its
    // scene), not from the object being hidden.
    bool destroying() const { return destroyHooksRun_; }

    // Runs the routine to its first wait now; it then resumes in the routine phase of later frames. An
    // empty routine, or one on an inactive object, is logged and gets an empty handle.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle handle);
    void StopAllCoroutines();
    std::size_t runningRoutines() const { return routines_.size(); }

    // Calls on game (scaled) time; they keep firing while the object is inactive and end with it.
    InvokeHandle Invoke(std::function<void()> call, float delaySeconds);
    InvokeHandle InvokeRepeating(std::function<void()> call, float delaySeconds, float repeatSeconds);
    void CancelInvoke();
    void CancelInvoke(InvokeHandle handle);
    bool IsInvoking() const;

protected:
    Behaviour() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Engine;
    friend void detail::RunRoutineStep(const std::shared_ptr<detail::RoutineSlot>&, std::coroutine_handle<>);

    Behaviour* AsBehaviour() override { return this; }
    void DisposeRoutine(std::uint64_t id);

    bool enabled_ = true;
    bool awakeQueued_ = false;  // made inside a build; woken when the build ends
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;  // OnEnable ran and OnDisable has not yet
    bool destroyHooksRun_ = false;
    bool quitHookRun_ = false;
    CancellationSource destroySource_;
    std::vector<std::shared_ptr<detail::RoutineSlot>> routines_;
};

}  // namespace platform
