#pragma once

#include <string>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"

// A plain damage number: it pops, rises and fades, and goes back to the pool 1.5 s after it was set.
class CtrTextDamage : public platform::Behaviour {
public:
    // The short number text of a damage, with a negative one shown as "1".
    static std::string CheckString(double n);

    void SetDamage(double damage);
    void SetText(std::string text);

    bool bDummy = false;
    platform::Ref<platform::Text> textDmg;

protected:
    void Awake() override;
    // The next use pops from nothing.
    void OnDisable() override;

private:
    void StopTweens();
    void SizeAnim(bool critical);
};
