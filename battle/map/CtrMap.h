#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"

// The battle scene's map: the map piece, the fog and the wave gate, one per scene. Here only its place in
// the scene; the map itself fills in the rest.
class CtrMap : public platform::Behaviour {
public:
    // The scene's map, or null.
    static CtrMap* Instance() { return instance_.get(); }

protected:
    void Awake() override { instance_ = this; }

private:
    static inline platform::Ref<CtrMap> instance_;
};
