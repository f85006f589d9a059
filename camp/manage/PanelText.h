#pragma once

#include <string>
#include <utility>

#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"

// Writes into a text of a camp panel's layout; a text the layout lacks is passed over.
class PanelText {
public:
    static void Write(const platform::Ref<platform::Text>& text, std::string value) {
        if (platform::Text* live = text.get()) {
            live->text(std::move(value));
        }
    }
};
