#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/EngineSystem.h"
#include "platform/events/Event.h"

namespace platform {

class Engine;

// Named values for the {[name]} placeholders of a localised text.
using LocalizationParams = std::map<std::string, std::string, std::less<>>;

// The localisation table and the current language, one per engine (engine.System<Localization>()).
//
// The game's texts are keyed by terms, which are its Korean texts (or keys such as "Loading_3"). A term
// reads as its text in the current language, or as the term itself when that language has no text for
// it; Korean, the default, keeps no texts of its own. Placeholders {[name]} are filled from parameters;
// a placeholder without a parameter stays as it is.
//
// The language is one of the ten names in kLanguages. A change is kept in the preferences store (under
// kLanguageKey) and raises languageChanged, which bound texts follow; the stored language is the current
// one when the engine starts.
//
// The shipped table is the resource kTableResource, read when the system is made: an object of languages,
// each an object of term → text, for example {"English": {"받기": "Claim"}}. A table that does not read
// is left out with a warning, and so are a language outside kLanguages and a text that is not a string.
class Localization final : public EngineSystem {
public:
    static constexpr std::array<std::string_view, 10> kLanguages = {
        "Korean",  "English",    "Chinese", "Taiwan", "Japanese",
        "Spanish", "Portuguese", "German",  "French", "Russian"};
    static constexpr std::string_view kDefaultLanguage = "Korean";
    static constexpr std::string_view kLanguageKey = "Localization.CurrentLanguage";
    static constexpr std::string_view kTableResource = "Localization";

    explicit Localization(Engine& engine);
    static Localization& Current();
    void Step(FramePhase /*phase*/) override {}

    static bool IsLanguage(std::string_view name);

    const std::string& currentLanguage() const { return currentLanguage_; }
    // False (and a warning) for a name outside kLanguages; the language then stays.
    bool currentLanguage(std::string_view name);
    // What the preferences store holds; empty when nothing was stored.
    std::string storedLanguage() const;

    // Adds or replaces the text of a term in one language; false for an unknown language.
    bool AddText(std::string_view language, std::string_view term, std::string text);

    // The text of the term in the current language, or none.
    std::optional<std::string> Find(std::string_view term) const;
    // The text of the term in the current language, else the term; placeholders filled.
    std::string Translate(std::string_view term, const LocalizationParams& params = {}) const;
    static std::string FillParameters(std::string_view text, const LocalizationParams& params);

    Event<const std::string&> languageChanged;

private:
    void LoadTable();

    using Table = std::map<std::string, std::string, std::less<>>;

    Engine& engine_;
    std::string currentLanguage_{kDefaultLanguage};
    std::map<std::string, Table, std::less<>> tables_;
};

}  // namespace platform
