#pragma once

#include "platform/scene/Ref.h"

namespace OrvaneAsset {

// One state of a CharacterFSM<T>. Its key StateType is a component of the same type T as its Owner; both
// are held weakly, as every reference to a scene object is. The hooks do nothing here.
template <class T>
class CharacterStateBase {
public:
    virtual ~CharacterStateBase() = default;
    CharacterStateBase(const CharacterStateBase&) = delete;
    CharacterStateBase& operator=(const CharacterStateBase&) = delete;

    virtual void Enter() {}
    virtual void Tick() {}
    virtual void Exit() {}

    const platform::Ref<T> StateType;

protected:
    CharacterStateBase(T& owner, T& stateType) : StateType(stateType), Owner(owner) {}

    const platform::Ref<T> Owner;
};

}  // namespace OrvaneAsset
