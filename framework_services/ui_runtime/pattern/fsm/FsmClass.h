#pragma once

#include <map>
#include <memory>
#include <type_traits>

#include "framework/pattern/fsm/StateSwitch.h"
#include "framework_services/ui_runtime/pattern/fsm/FsmState.h"
#include "framework_services/ui_runtime/pattern/fsm/StateKeyText.h"
#include "platform/Log.h"

namespace OrvaneAsset {

// The UI runtime's state machine over states keyed by an enumeration, which owns its states; the owner
// calls Tick once per frame. Every misuse is written to the log and otherwise ignored: adding none or a
// key twice, changing to a key that has no state, a change asked for while a state exits (a change asked
// for while a state enters runs in full), and a change to the current state (a warning).
template <class T>
class FsmClass {
public:
    static_assert(std::is_enum_v<T>, "states are keyed by an enumeration");

    FsmClass() = default;
    virtual ~FsmClass() = default;
    FsmClass(const FsmClass&) = delete;
    FsmClass& operator=(const FsmClass&) = delete;

    // The current state, or null before the first change.
    FsmState<T>* GetState() const { return _currentState; }
    // The current state's key, or the enumeration's zero value when there is none.
    T GetStateType() const { return _currentState != nullptr ? _currentState->StateType : T{}; }

    // For subclasses that register their states.
    virtual void Init() {}

    // Forgets every state and the current one; no Exit runs.
    virtual void Clear() {
        _currentState = nullptr;
        _stateList.clear();
    }

    // Registers a state under its key; the first state of a key stays.
    virtual void AddState(std::unique_ptr<FsmState<T>> state) {
        if (state == nullptr) {
            platform::Log::Error("FsmClass::AddFsm()[ null == FsmState<T>");
            return;
        }
        const T key = state->StateType;
        if (!_stateList.try_emplace(key, std::move(state)).second) {
            platform::Log::Error("FsmClass::AddFsm()[ have state : " + StateKeyText(key));
        }
    }

    virtual void SetState(T stateType) {
        const auto found = _stateList.find(stateType);
        if (found == _stateList.end()) {
            platform::Log::Error("FsmClass::SetState()[ no have state : " + StateKeyText(stateType));
            return;
        }
        if (_isStateChanging) {
            platform::Log::Error("FsmClass::SetState()[ change state : " + StateKeyText(stateType));
            return;
        }
        FsmState<T>* next = found->second.get();
        if (next == _currentState) {
            platform::Log::Warning("FsmClass::SetState()[ same state : " + StateKeyText(stateType));
            return;
        }
        OrvaneLib::Pattern::FSM::detail::SwitchState<&FsmState<T>::Exit, &FsmState<T>::Enter>(
            _isStateChanging, _currentState, *next);
    }

    // Runs the current state's Tick, if there is a current state.
    virtual void Tick() {
        if (_currentState != nullptr) {
            _currentState->Tick();
        }
    }

private:
    std::map<T, std::unique_ptr<FsmState<T>>> _stateList;
    bool _isStateChanging = false;
    FsmState<T>* _currentState = nullptr;  // one of _stateList's states
};

}  // namespace OrvaneAsset
