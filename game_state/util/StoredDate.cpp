/*
 * Converts optional dates to the decimal texts kept in preferences and back, in a local and a UTC
 * form. Each setter builds its form's text and writes it; each getter reads the text and hands it
 * to the matching parser with a phrase naming the key, which ends up in any warning. Both parsers
 * share the same number check and differ in how the number becomes a date, so a key must be read
 * in the form it was written.
 */
#include "game_state/util/StoredDate.h"

#include <charconv>
#include <cstdint>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/time/Time.h"

namespace {

constexpr std::string_view kTag = "[StoredDate] ";

// A whole 64-bit number: an optional "-" and decimal digits, nothing else.
std::optional<int64_t> ParseCode(std::string_view text) {
    int64_t code = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, code);
    // from_chars stops at the first character it cannot use and still reports success: "12a" gives
    // 12 with stop at the "a", so the end has to be compared too. A number beyond 64 bits comes
    // back as an error.
    if (text.empty() || error != std::errc{} || stop != end) {
        return std::nullopt;
    }
    return code;
}

void WarnBad(std::string_view where) {
    platform::Log::Warning(std::string(kTag) + "the date " + std::string(where) +
                           " is not a stored date; read as none");
}

}  // namespace

std::string StoredDate::LocalText(const std::optional<platform::DateTime>& date) {
    if (!date) {
        return std::string(kEmpty);
    }
    // The same zone serves both steps: it moves the date to local time and then lets ToBinary work
    // out the instant behind that local time.
    const platform::TimeZone& zone = platform::Time::LocalZone();
    return std::to_string(date->ToLocalTime(zone).ToBinary(zone));
}

std::optional<platform::DateTime> StoredDate::ParseLocal(std::string_view text) {
    return ParseLocal(text, "text");
}

std::optional<platform::DateTime> StoredDate::ParseLocal(std::string_view text, std::string_view where) {
    // Tested before the number check, because "empty" is a normal stored value and would otherwise
    // log a warning.
    if (text == kEmpty) {
        return std::nullopt;
    }
    const platform::TimeZone& zone = platform::Time::LocalZone();
    const std::optional<int64_t> code = ParseCode(text);
    std::optional<platform::DateTime> date =
        code ? platform::DateTime::FromBinary(*code, zone) : std::nullopt;
    if (!date) {
        WarnBad(where);
        return std::nullopt;
    }
    // A code without the local mark is kept as it reads, as the binary form always gave it; only a UTC
    // value is turned into local time so that it compares with the local clock.
    if (date->Kind() == platform::DateTimeKind::Utc) {
        return date->ToLocalTime(zone);
    }
    return date;
}

std::string StoredDate::UtcText(const std::optional<platform::DateTime>& date) {
    if (!date) {
        return std::string(kEmpty);
    }
    // Only the ticks are written, so the text does not say that it is UTC; ParseUtc supplies that
    // kind itself.
    return std::to_string(date->ToUniversalTime(platform::Time::LocalZone()).Ticks());
}

std::optional<platform::DateTime> StoredDate::ParseUtc(std::string_view text) {
    return ParseUtc(text, "text");
}

std::optional<platform::DateTime> StoredDate::ParseUtc(std::string_view text, std::string_view where) {
    if (text == kEmpty) {
        return std::nullopt;
    }
    const std::optional<int64_t> ticks = ParseCode(text);
    std::optional<platform::DateTime> date =
        ticks ? platform::DateTime::TryFromTicks(*ticks, platform::DateTimeKind::Utc) : std::nullopt;
    if (!date) {
        WarnBad(where);
    }
    return date;
}

std::optional<platform::DateTime> StoredDate::GetLocal(std::string_view key) {
    // With kEmpty as the default, a missing key takes the same silent path as a stored "empty".
    const std::string text = platform::Engine::Current().preferences().GetString(key, kEmpty);
    return ParseLocal(text, "under \"" + std::string(key) + "\"");
}

void StoredDate::SetLocal(std::string_view key, const std::optional<platform::DateTime>& date) {
    platform::Engine::Current().preferences().SetString(key, LocalText(date));
}

std::optional<platform::DateTime> StoredDate::GetUtc(std::string_view key) {
    const std::string text = platform::Engine::Current().preferences().GetString(key, kEmpty);
    return ParseUtc(text, "under \"" + std::string(key) + "\"");
}

void StoredDate::SetUtc(std::string_view key, const std::optional<platform::DateTime>& date) {
    // No date overwrites the key with "empty" rather than deleting it.
    platform::Engine::Current().preferences().SetString(key, UtcText(date));
}
