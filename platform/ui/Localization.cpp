/*
 * Looks up a term in the current language's table and fills the named placeholders in the text it
 * finds. The tables are filled at construction from a JSON resource and can be extended through
 * AddText, which both routes share. The chosen language is kept in the preferences, read back at
 * construction and written again when it changes.
 */
#include "platform/ui/Localization.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/storage/Resources.h"
#include "platform/text/Json.h"

namespace platform {

namespace {

constexpr std::string_view kOpen = "{[";
constexpr std::string_view kClose = "]}";

}  // namespace

Localization::Localization(Engine& engine) : engine_(engine) {
    const std::string stored = storedLanguage();
    // A stored name that is not a known language is passed over and the member keeps its initial
    // value. The field is set directly, so restoring the language neither saves it again nor
    // raises languageChanged.
    if (IsLanguage(stored)) {
        currentLanguage_ = stored;
    }
    LoadTable();
}

// A missing resource is accepted silently, while one that does not parse to an object is warned
// about. Below that, a bad entry costs only itself: the other terms and languages still load.
void Localization::LoadTable() {
    const std::optional<std::string> text = engine_.resources().LoadText(kTableResource);
    if (!text) {
        return;
    }
    const std::optional<Json> table = JsonParse(*text);
    if (!table || !table->is_object()) {
        Log::Warning("[Localization] the table \"" + std::string(kTableResource) +
                     "\" does not read; left out");
        return;
    }
    for (const auto& [language, texts] : table->items()) {
        if (!texts.is_object()) {
            Log::Warning("[Localization] the table's \"" + language + "\" is not a list of texts; left out");
            continue;
        }
        for (const auto& [term, value] : texts.items()) {
            if (!value.is_string()) {
                Log::Warning("[Localization] the table's text of \"" + term + "\" is not a string; left out");
            } else if (!AddText(language, term, value.get<std::string>())) {
                // Leaves only this language's texts; the outer loop goes on with the next
                // language.
                break;  // an unknown language, warned once
            }
        }
    }
}

Localization& Localization::Current() {
    return Engine::Current().System<Localization>();
}

bool Localization::IsLanguage(std::string_view name) {
    return std::find(kLanguages.begin(), kLanguages.end(), name) != kLanguages.end();
}

bool Localization::currentLanguage(std::string_view name) {
    if (!IsLanguage(name)) {
        Log::Warning("[Localization] unknown language \"" + std::string(name) + "\" ignored");
        return false;
    }
    // Choosing the current language again succeeds without a save or an event.
    if (name == currentLanguage_) {
        return true;
    }
    currentLanguage_ = std::string(name);
    Preferences& preferences = engine_.preferences();
    preferences.SetString(kLanguageKey, currentLanguage_);
    preferences.SaveAtEndOfFrame();
    // Raised last, so handlers that translate again already get the new language.
    languageChanged.Invoke(currentLanguage_);
    return true;
}

std::string Localization::storedLanguage() const {
    return engine_.preferences().GetString(kLanguageKey);
}

bool Localization::AddText(std::string_view language, std::string_view term, std::string text) {
    if (!IsLanguage(language)) {
        Log::Warning("[Localization] text for unknown language \"" + std::string(language) + "\" ignored");
        return false;
    }
    auto table = tables_.find(language);
    if (table == tables_.end()) {
        table = tables_.emplace(std::string(language), Table{}).first;
    }
    // A term added twice keeps the later text, so AddText can replace what the resource loaded.
    table->second.insert_or_assign(std::string(term), std::move(text));
    return true;
}

// Searches the current language only, with no fallback to another one.
std::optional<std::string> Localization::Find(std::string_view term) const {
    const auto table = tables_.find(currentLanguage_);
    if (table == tables_.end()) {
        return std::nullopt;
    }
    const auto entry = table->second.find(term);
    if (entry == table->second.end()) {
        return std::nullopt;
    }
    return entry->second;
}

std::string Localization::Translate(std::string_view term, const LocalizationParams& params) const {
    const std::optional<std::string> text = Find(term);
    // An unknown term stands in for its own text, and placeholders inside it are filled too.
    return FillParameters(text ? std::string_view(*text) : term, params);
}

// Copies the text piece by piece. With NAME set to Bo, "Hi {[NAME]}!" gives open 3 and close 9, so
// the name is the 4 characters from 5; "Hi " and "Bo" are appended, and the scan resumes at 11 for
// the "!". Inserted values are not scanned again, so a placeholder inside a value stays as it is.
std::string Localization::FillParameters(std::string_view text, const LocalizationParams& params) {
    std::string out;
    out.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t open = text.find(kOpen, at);
        if (open == std::string_view::npos) {
            break;
        }
        const std::size_t close = text.find(kClose, open + kOpen.size());
        if (close == std::string_view::npos) {
            break;
        }
        const std::string_view name = text.substr(open + kOpen.size(), close - open - kOpen.size());
        const auto value = params.find(name);
        out.append(text.substr(at, open - at));
        if (value != params.end()) {
            out.append(value->second);
        } else {
            // An unknown name keeps its placeholder, brackets included.
            out.append(text.substr(open, close + kClose.size() - open));
        }
        at = close + kClose.size();
    }
    // Also copies an opening bracket that has no closing one, unchanged.
    out.append(text.substr(at));
    return out;
}

}  // namespace platform
