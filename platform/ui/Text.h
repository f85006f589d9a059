#pragma once

#include <string>
#include <utility>

#include "platform/ui/Graphic.h"

namespace platform {

// A text label. The string is kept as given, rich-text colour tags included. Labels take no touches
// unless asked, so a caption never covers the control it sits on.
class Text : public Graphic {
public:
    Text() : Graphic(false) {}

    const std::string& text() const { return text_; }
    void text(std::string value) { text_ = std::move(value); }

private:
    std::string text_;
};

}  // namespace platform
