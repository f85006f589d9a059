#pragma once

namespace OrvaneLib::Pattern::FSM {

// One state of an FsmClass<T>, registered under its key StateType.
template <class T>
class FsmState {
public:
    explicit FsmState(T stateType) : StateType(stateType) {}
    virtual ~FsmState() = default;
    FsmState(const FsmState&) = delete;
    FsmState& operator=(const FsmState&) = delete;

    virtual void Enter() {}
    virtual void Update() {}
    virtual void End() {}

    const T StateType;
};

}  // namespace OrvaneLib::Pattern::FSM
