#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The device's language as the operating system reports it. Chinese without a script or region is
// plain Chinese; a locale that names no language ("C", "POSIX", empty) is Unknown; a language the game
// has no name for is Other.
enum class SystemLanguage {
    Unknown,
    Other,
    English,
    Korean,
    Japanese,
    Chinese,
    ChineseSimplified,
    ChineseTraditional,
    French,
    German,
    Portuguese,
    Russian,
    Spanish,
};

// Where the device's language comes from on this machine: the locale variables LC_ALL, LC_MESSAGES and
// LANG, the first that is set and not empty. Tests inject the environment or the language itself.
class DeviceLanguage {
public:
    // Reads one environment variable; nothing when it is unset.
    using Environment = std::function<std::optional<std::string>(std::string_view name)>;

    // The language of a POSIX locale name such as "ko_KR.UTF-8", "zh_TW" or "pt_BR@euro".
    static SystemLanguage FromLocale(std::string_view locale);
    // The locale the variables name (empty when none is set).
    static std::string LocaleOf(const Environment& environment);

    // The device's language: the injected one when set, else from the injected environment, else from
    // the process's.
    SystemLanguage Current() const;
    void Inject(std::optional<SystemLanguage> language) { injected_ = language; }
    void InjectEnvironment(Environment environment) { environment_ = std::move(environment); }

private:
    std::optional<SystemLanguage> injected_;
    Environment environment_;
};

}  // namespace platform
