#pragma once

#include <vector>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/scene/TemplateRef.h"

// The raid scene's map: one of its pieces, drawn at random, laid at its own origin.
class CtrMap_Raid : public platform::Behaviour {
public:
    // The scene's map, or null.
    static CtrMap_Raid* Instance() { return instance_.get(); }

    std::vector<platform::TemplateRef> mapPieceTemplates;

protected:
    void Awake() override { instance_ = this; }
    void Start() override;

private:
    static inline platform::Ref<CtrMap_Raid> instance_;
};
