#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/events/Event.h"
#include "platform/scene/Behaviour.h"
#include "platform/ui/Localization.h"

namespace platform {

// Binds the Text of its object to a localisation term and named parameters. The text is rendered again
// whenever the term or a parameter changes, when the object becomes active, and, while it is active,
// when the language changes. Without a term nothing is written. Without a Text on the object the
// rendering is still kept in text().
class LocalizedText : public Behaviour {
public:
    const std::string& term() const { return term_; }
    void term(std::string value);

    const LocalizationParams& parameters() const { return parameters_; }
    std::optional<std::string> parameter(std::string_view name) const;
    // Sets one parameter; with render false the text waits for the next rendering (to set several).
    void SetParameterValue(std::string_view name, std::string value, bool render = true);
    void ClearParameters();

    // Renders now, in the current language.
    void Render();
    // The last rendering.
    const std::string& text() const { return text_; }

protected:
    void OnEnable() override;
    void OnDisable() override { languageLink_.Reset(); }

private:
    std::string term_;
    LocalizationParams parameters_;
    std::string text_;
    Subscription languageLink_;
};

}  // namespace platform
