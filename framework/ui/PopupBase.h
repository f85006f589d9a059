#pragma once

#include "platform/scene/Behaviour.h"

namespace OrvaneLib {

// The base of the framework's popups: a popup sets itself up in Init once it has been made (its
// template's fields are filled by then).
class PopupBase : public platform::Behaviour {
protected:
    void Awake() override { Init(); }
    virtual void Init() {}
};

}  // namespace OrvaneLib
