/*
 * Builds short time texts by filling a per-language pattern with the caller's numbers. Each Format
 * method looks up the current language again, so a language change shows from the next call on.
 */
#include "game_state/util/TimeFormatUtil.h"

#include <fmt/format.h>

#include "platform/ui/Localization.h"

const std::map<std::string_view, TimeFormatUtil::Formats, std::less<>> TimeFormatUtil::LangFormats = {
    {"Korean", {"{0}초", "{0}분{1}초", "{0}시간{1}분", "{0}일{1}시간"}},
    {"English", {"{0}s", "{0}m {1}s", "{0}h {1}m", "{0}d {1}h"}},
    {"Chinese", {"{0}秒", "{0}分{1}秒", "{0}小时{1}分", "{0}天{1}小时"}},
    {"Taiwan", {"{0}秒", "{0}分{1}秒", "{0}小時{1}分", "{0}天{1}小時"}},
    {"Japanese", {"{0}秒", "{0}分{1}秒", "{0}時間{1}分", "{0}日{1}時間"}},
    {"Spanish", {"{0}s", "{0}min {1}s", "{0}h {1}min", "{0}d {1}h"}},
    {"Portuguese", {"{0}s", "{0}min {1}s", "{0}h {1}min", "{0}d {1}h"}},
    {"German", {"{0}s", "{0}m {1}s", "{0}h {1}m", "{0}T {1}h"}},
    {"French", {"{0}s", "{0}m {1}s", "{0}h {1}m", "{0}j {1}h"}},
    {"Russian", {"{0}с", "{0}м {1}с", "{0}ч {1}м", "{0}д {1}ч"}},
};

const TimeFormatUtil::Formats& TimeFormatUtil::Of(std::string_view language) {
    auto it = LangFormats.find(language);
    // The fallback uses at(), which throws if the table has no "English" row, so that row must
    // stay.
    return it != LangFormats.end() ? it->second : LangFormats.at("English");
}

const TimeFormatUtil::Formats& TimeFormatUtil::Current() {
    return Of(platform::Localization::Current().currentLanguage());
}

std::string TimeFormatUtil::FormatSec(int32_t sec) {
    // fmt::runtime is needed because the pattern is chosen while running; a malformed pattern
    // therefore throws here instead of failing the build.
    return fmt::format(fmt::runtime(Current().Sec), sec);
}
std::string TimeFormatUtil::FormatMinSec(int32_t min, int32_t sec) {
    // In English, 2 and 5 give "2m 5s"; 75 seconds would stay 75, as nothing is carried over.
    return fmt::format(fmt::runtime(Current().MinSec), min, sec);
}
std::string TimeFormatUtil::FormatHourMin(int32_t hour, int32_t min) {
    return fmt::format(fmt::runtime(Current().HourMin), hour, min);
}
std::string TimeFormatUtil::FormatDayHour(int32_t day, int32_t hour) {
    return fmt::format(fmt::runtime(Current().DayHour), day, hour);
}
