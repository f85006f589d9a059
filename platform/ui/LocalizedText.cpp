/*
 * Turns a term and its parameters into the text of a sibling Text, with Render() as the one path
 * that setters, activation and language changes share.
 */
#include "platform/ui/LocalizedText.h"

#include <utility>

#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

namespace platform {

void LocalizedText::term(std::string value) {
    term_ = std::move(value);
    Render();
}

std::optional<std::string> LocalizedText::parameter(std::string_view name) const {
    const auto found = parameters_.find(name);
    if (found == parameters_.end()) {
        return std::nullopt;
    }
    return found->second;
}

void LocalizedText::SetParameterValue(std::string_view name, std::string value, bool render) {
    parameters_.insert_or_assign(std::string(name), std::move(value));
    if (render) {
        Render();
    }
}

void LocalizedText::ClearParameters() {
    parameters_.clear();
    Render();
}

void LocalizedText::Render() {
    // With an empty term the previous rendering stays, both in text_ and on the label.
    if (term_.empty()) {
        return;
    }
    text_ = Localization::Current().Translate(term_, parameters_);
    if (Text* label = gameObject().GetComponent<Text>()) {
        label->text(text_);
    }
}

void LocalizedText::OnEnable() {
    languageLink_ =
        Localization::Current().languageChanged.Subscribe([this](const std::string&) { Render(); });
    // Language changes raised while the object was inactive were not heard, so enabling has to
    // render once itself.
    Render();
}

}  // namespace platform
