#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <type_traits>

#include "framework/base/TypeName.h"
#include "framework/pattern/fsm/StateSwitch.h"
#include "framework_services/ui_runtime/pattern/fsm/CharacterStateBase.h"
#include "platform/Log.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace OrvaneAsset {

// The UI runtime's state machine over states keyed by components of type T (a key is one component, told
// apart from every other by identity), which owns its states; the owner calls Tick once per frame. Adding
// none or a key twice, and a change to a key that has no state, are errors in the log; a change asked for
// while a state exits is refused with a warning, while one asked for while a state enters runs in full. A
// change to the current state does nothing, silently.
template <class T>
class CharacterFSM {
public:
    static_assert(std::is_base_of_v<platform::Component, T>, "states are keyed by components");

    CharacterFSM() = default;
    virtual ~CharacterFSM() = default;
    CharacterFSM(const CharacterFSM&) = delete;
    CharacterFSM& operator=(const CharacterFSM&) = delete;

    // The current state, or null before the first change.
    CharacterStateBase<T>* CurrentState() const { return _currentState; }

    // True when the current state is an S.
    template <class S>
    bool IsCurrentState() const {
        static_assert(std::is_base_of_v<CharacterStateBase<T>, S>);
        return dynamic_cast<const S*>(_currentState) != nullptr;
    }

    // Registers a state under its key; the first state of a key stays.
    void AddState(std::unique_ptr<CharacterStateBase<T>> state) {
        if (state == nullptr) {
            platform::Log::Error("CharacterFSM::AddState() - state is null");
            return;
        }
        const T* key = state->StateType.get();
        if (key == nullptr) {
            // A key destroyed before its state was added can never be changed to.
            platform::Log::Error("CharacterFSM::AddState() - state is null");
            return;
        }
        const std::string text = KeyText(*key);
        if (!_states.try_emplace(key->GetInstanceID(), std::move(state)).second) {
            platform::Log::Error("CharacterFSM::AddState() - state already exists: " + text);
        }
    }

    void ChangeState(T& nextState) {
        const auto found = _states.find(nextState.GetInstanceID());
        if (found == _states.end()) {
            platform::Log::Error("CharacterFSM::ChangeStateAsync() - state not found: " + KeyText(nextState));
            return;
        }
        if (_isChanging) {
            platform::Log::Warning("CharacterFSM::ChangeStateAsync() - already changing to: " +
                                   KeyText(nextState));
            return;
        }
        CharacterStateBase<T>* next = found->second.get();
        if (next == _currentState) {
            return;
        }
        OrvaneLib::Pattern::FSM::detail::SwitchState<&CharacterStateBase<T>::Exit,
                                                     &CharacterStateBase<T>::Enter>(_isChanging,
                                                                                    _currentState, *next);
    }

    // Runs the current state's Tick, if there is a current state.
    void Tick() {
        if (_currentState != nullptr) {
            _currentState->Tick();
        }
    }

private:
    // A key as the log shows a component: its object's name and, when T names itself, the type.
    static std::string KeyText(const T& key) {
        if constexpr (OrvaneLib::NamedType<T>) {
            return key.gameObject().name() + " (" + std::string(OrvaneLib::FullTypeName<T>()) + ")";
        } else {
            return key.gameObject().name();
        }
    }

    std::map<std::uint64_t, std::unique_ptr<CharacterStateBase<T>>> _states;  // by the key's instance id
    CharacterStateBase<T>* _currentState = nullptr;                           // one of _states' states
    bool _isChanging = false;
};

}  // namespace OrvaneAsset
