#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"

namespace platform {
class Text;
}

// The title's caption, typed out: kStartSeconds after it starts, one character every kLetterSeconds with
// a key click each, then it fades away.
class TextAnimation : public platform::Behaviour {
public:
    static constexpr float kStartSeconds = 4.f;
    static constexpr float kLetterSeconds = 0.05f;
    static constexpr float kHoldSeconds = 2.f;
    static constexpr float kFadeSeconds = 1.f;
    static constexpr std::string_view kLetterSound = "intro_button";

    std::string middleT = "2048 SEOUL. KOREA\nTHE DUTSKIRTS OF A CITY";
    // One character each, as UTF-8 text.
    std::vector<std::string> middleText_01;
    platform::Ref<platform::Text> infoText;

protected:
    void Start() override;

private:
    platform::Routine TypeOut();
};
