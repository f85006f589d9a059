#pragma once

#include <map>
#include <memory>
#include <type_traits>

#include "framework/pattern/fsm/FsmState.h"
#include "framework/pattern/fsm/StateSwitch.h"

namespace OrvaneLib::Pattern::FSM {

// A finite-state machine over states keyed by T (usually an enumeration), which owns its states. The
// owner calls Update at its own pace. A change ends the current state, then enters the new one; a change
// asked for while a state ends is ignored, one asked for while a state enters runs in full.
template <class T>
class FsmClass {
public:
    static_assert(std::is_trivially_copyable_v<T>, "states are keyed by a value type");

    FsmClass() = default;
    virtual ~FsmClass() = default;
    FsmClass(const FsmClass&) = delete;
    FsmClass& operator=(const FsmClass&) = delete;

    // The current state, or null before the first change.
    FsmState<T>* GetState() const { return _currentState; }
    // The current state's key, or T's default value when there is none.
    T GetStateType() const { return _currentState != nullptr ? _currentState->StateType : T{}; }

    // For subclasses that register their states.
    virtual void Init() {}

    // Forgets every state and the current one without calling any hook.
    virtual void Clear() {
        _currentState = nullptr;
        _stateList.clear();
    }

    // Registers a state under its key; a null state is ignored, and the first state of a key stays.
    virtual void AddState(std::unique_ptr<FsmState<T>> state) {
        if (state == nullptr) {
            return;
        }
        const T key = state->StateType;
        _stateList.try_emplace(key, std::move(state));
    }

    // Switches to the state registered under the key; nothing happens for an unknown key, for the
    // current state, or while a state is ending.
    virtual void SetState(T stateType) {
        const auto found = _stateList.find(stateType);
        if (found == _stateList.end() || _isStateChanging) {
            return;
        }
        FsmState<T>* next = found->second.get();
        if (next == _currentState) {
            return;
        }
        detail::SwitchState<&FsmState<T>::End, &FsmState<T>::Enter>(_isStateChanging, _currentState, *next);
    }

    // Runs the current state's Update, if there is a current state.
    virtual void Update() {
        if (_currentState != nullptr) {
            _currentState->Update();
        }
    }

protected:
    void GetState(FsmState<T>* state) { _currentState = state; }

private:
    std::map<T, std::unique_ptr<FsmState<T>>> _stateList;
    bool _isStateChanging = false;
    FsmState<T>* _currentState = nullptr;  // one of _stateList's states
};

}  // namespace OrvaneLib::Pattern::FSM
