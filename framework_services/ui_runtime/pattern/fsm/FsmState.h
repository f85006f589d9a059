#pragma once

namespace OrvaneAsset {

// One state of an FsmClass<T>, registered under its enumeration key StateType. The hooks do nothing here.
template <class T>
class FsmState {
public:
    explicit FsmState(T stateType) : StateType(stateType) {}
    virtual ~FsmState() = default;
    FsmState(const FsmState&) = delete;
    FsmState& operator=(const FsmState&) = delete;

    virtual void Enter() {}
    virtual void Tick() {}
    virtual void Exit() {}

    const T StateType;
};

}  // namespace OrvaneAsset
