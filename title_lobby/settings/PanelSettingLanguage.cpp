/*
 * Maps between three forms of a language: the library's name, the text shown to the player and the
 * device's setting. The two name arrays share one index, which the list's buttons pass to
 * OnClickLanguage.
 */
#include "title_lobby/settings/PanelSettingLanguage.h"

#include <algorithm>

#include "game_state/sound/SoundManager.h"
#include "platform/Engine.h"
#include "platform/device/SystemLanguage.h"
#include "platform/ui/Localization.h"
#include "title_lobby/settings/PanelSetting.h"

std::int32_t PanelSettingLanguage::GetCurrentLanguageIndex() {
    // Index 0 is also Korean's own position, so a caller can't tell an unlisted language from
    // Korean.
    const std::string& current = platform::Localization::Current().currentLanguage();
    const auto found = std::find(LanguageNames.begin(), LanguageNames.end(), current);
    return found != LanguageNames.end() ? static_cast<std::int32_t>(found - LanguageNames.begin()) : 0;
}

std::string PanelSettingLanguage::GetDisplayName(std::int32_t index) {
    // The range is checked while the index is signed; -1 cast to size_t would become a huge
    // position.
    if (index < 0 || index >= static_cast<std::int32_t>(LanguageDisplayNames.size())) {
        return {};
    }
    return std::string(LanguageDisplayNames[static_cast<std::size_t>(index)]);
}

std::string PanelSettingLanguage::GetSystemLanguageName() {
    using platform::SystemLanguage;
    switch (platform::Engine::Current().application().systemLanguage().Current()) {
        case SystemLanguage::Chinese:
        // Chinese without a stated script counts as simplified; only the traditional setting gives
        // "Taiwan".
        case SystemLanguage::ChineseSimplified:
            return "Chinese";
        case SystemLanguage::ChineseTraditional:
            return "Taiwan";
        case SystemLanguage::French:
            return "French";
        case SystemLanguage::German:
            return "German";
        case SystemLanguage::Japanese:
            return "Japanese";
        case SystemLanguage::Korean:
            return "Korean";
        case SystemLanguage::Portuguese:
            return "Portuguese";
        case SystemLanguage::Russian:
            return "Russian";
        case SystemLanguage::Spanish:
            return "Spanish";
        case SystemLanguage::English:
        case SystemLanguage::Other:
        case SystemLanguage::Unknown:
            break;
    }
    return "English";
}

void PanelSettingLanguage::InitializeLanguageIfNotSet() {
    platform::Localization& localization = platform::Localization::Current();
    const std::string stored = localization.storedLanguage();
    // The setter runs in both cases, so a stored language is applied again rather than left alone.
    localization.currentLanguage(stored.empty() ? GetSystemLanguageName() : stored);
}

void PanelSettingLanguage::OnClickLanguage(std::int32_t index) {
    if (index < 0 || index >= static_cast<std::int32_t>(LanguageNames.size())) {
        return;
    }
    SoundManager::Instance()->PlayEffect("common_btn_option");
    platform::Localization& localization = platform::Localization::Current();
    // The library's name is set, not the text on the button: index 3 shows "繁體中文" but sets
    // "Taiwan".
    const std::string_view chosen = LanguageNames[static_cast<std::size_t>(index)];
    // Picking the language already in use skips the change and the button refresh, but still
    // closes the panel.
    if (chosen != localization.currentLanguage()) {
        localization.currentLanguage(chosen);
        if (PanelSetting* settings = PanelSetting::Instance()) {
            settings->RefreshLanguageButton();
        }
    }
    Close();
}

// Plays no sound itself, so a pick is heard as the option effect alone.
void PanelSettingLanguage::Close() {
    gameObject().SetActive(false);
}

void PanelSettingLanguage::OnClickClose() {
    SoundManager::Instance()->PlayEffect("common_btn_close");
    Close();
}
