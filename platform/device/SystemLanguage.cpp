/*
 * Finds the device's language from an injected value or from locale variables. Current chooses the
 * source, LocaleOf the variable, and FromLocale splits the locale and matches its language part.
 * Nothing is cached, so a changed injection or environment shows at the next call.
 */
#include "platform/device/SystemLanguage.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

#include "platform/storage/PersistentFolder.h"

namespace platform {

namespace {

std::string Lower(std::string_view text) {
    std::string lower(text);
    // The lambda takes unsigned char because std::tolower is undefined for negative values other
    // than EOF.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// "zh_TW.UTF-8@x" → language "zh", rest "tw"; a script or region may follow the language after '_' or '-'.
std::pair<std::string, std::string> Split(std::string_view locale) {
    // The encoding is cut off first; otherwise the '-' of "ko.UTF-8" would be taken for the
    // separator.
    const std::size_t end = locale.find_first_of(".@");
    const std::string_view name = locale.substr(0, end);
    const std::size_t cut = name.find_first_of("_-");
    if (cut == std::string_view::npos) {
        return {Lower(name), ""};
    }
    return {Lower(name.substr(0, cut)), Lower(name.substr(cut + 1))};
}

SystemLanguage ChineseOf(const std::string& rest) {
    if (rest.empty()) {
        return SystemLanguage::Chinese;
    }
    for (const char* traditional : {"tw", "hk", "mo", "hant"}) {
        // A prefix test, so "hant-hk" counts as traditional. In "zh-Hans-HK" the script comes
        // first, so the rest "hans-hk" matches nothing here and is simplified.
        if (rest.rfind(traditional, 0) == 0) {
            return SystemLanguage::ChineseTraditional;
        }
    }
    return SystemLanguage::ChineseSimplified;
}

}  // namespace

SystemLanguage DeviceLanguage::FromLocale(std::string_view locale) {
    const auto [language, rest] = Split(locale);
    // "C.UTF-8" also ends here, as Split has reduced it to "c".
    if (language.empty() || language == "c" || language == "posix") {
        return SystemLanguage::Unknown;
    }
    if (language == "zh") {
        return ChineseOf(rest);
    }
    static constexpr std::array<std::pair<std::string_view, SystemLanguage>, 8> kLanguages = {{
        {"en", SystemLanguage::English},
        {"ko", SystemLanguage::Korean},
        {"ja", SystemLanguage::Japanese},
        {"fr", SystemLanguage::French},
        {"de", SystemLanguage::German},
        {"pt", SystemLanguage::Portuguese},
        {"ru", SystemLanguage::Russian},
        {"es", SystemLanguage::Spanish},
    }};
    for (const auto& [code, value] : kLanguages) {
        if (language == code) {
            return value;
        }
    }
    return SystemLanguage::Other;
}

std::string DeviceLanguage::LocaleOf(const Environment& environment) {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        // An empty variable lets the next one speak, but "C" does not: LC_ALL=C hides
        // LANG=ko_KR.UTF-8 and the language is Unknown.
        if (std::optional<std::string> value = environment(name); value && !value->empty()) {
            return *value;
        }
    }
    return {};
}

SystemLanguage DeviceLanguage::Current() const {
    if (injected_) {
        return *injected_;
    }
    // An injected environment replaces the process's entirely; when it names no locale the result
    // is Unknown, with no fallback.
    if (environment_) {
        return FromLocale(LocaleOf(environment_));
    }
    return FromLocale(LocaleOf(&PersistentFolder::ProcessEnvironment));
}

}  // namespace platform
