#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/scene/Behaviour.h"

// The settings screen's language list. Its static part settles the language before anything is shown
// (the title calls it first) and names the languages for the settings button; the panel itself changes
// the language.
class PanelSettingLanguage : public platform::Behaviour {
public:
    // The localisation library's names and what the language button shows, in the same order.
    static constexpr std::array<std::string_view, 10> LanguageNames = {
        "Korean",  "English",    "Chinese", "Taiwan", "Japanese",
        "Spanish", "Portuguese", "German",  "French", "Russian"};
    static constexpr std::array<std::string_view, 10> LanguageDisplayNames = {
        "한국어",  "English",   "简体中文", "繁體中文", "日本語",
        "Español", "Português", "Deutsch",  "Français", "Русский"};

    // The current language's position in LanguageNames; 0 when it is not there.
    static std::int32_t GetCurrentLanguageIndex();
    // The display name at the index; empty outside 0-9.
    static std::string GetDisplayName(std::int32_t index);
    // The device's language as one of LanguageNames; "English" for any language without a name.
    static std::string GetSystemLanguageName();
    // The stored language is set again; without one the device's language becomes the current one.
    static void InitializeLanguageIfNotSet();

    // An index outside 0-9 does nothing. Otherwise a different language becomes the current one (and the
    // settings button follows), and the panel closes.
    void OnClickLanguage(std::int32_t index);
    void Close();
    void OnClickClose();
};
