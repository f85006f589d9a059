#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/time/DateTime.h"

// The game's timers store end times as the decimal text of a signed 64-bit date code, and "empty" for no
// date, in the preferences store (keys "startTime_…") and in saved dispatch offers. Two forms:
// - local: the code of a local time, that is the instant's ticks with the local mark (so the text is
//   negative); it reads back as the device's local time, whatever zone the device is in by then;
// - UTC (only the safe box's hour): the plain ticks of the UTC wall time, with no mark at all — not the
//   code of a UTC value.
// A text that is not a whole 64-bit number, or no date in its form, reads as none, with a warning.
class StoredDate {
public:
    static constexpr std::string_view kEmpty = "empty";

    // The text of a date in the local form ("empty" for none). A UTC or unspecified value is taken as the
    // UTC instant it reads.
    static std::string LocalText(const std::optional<platform::DateTime>& date);
    // A text of the local form as the device's local time; none for "empty" or a bad text.
    static std::optional<platform::DateTime> ParseLocal(std::string_view text);

    // The text of a date in the UTC form ("empty" for none). A local or unspecified value is taken as the
    // local time it reads.
    static std::string UtcText(const std::optional<platform::DateTime>& date);
    // A text of the UTC form as a UTC value; none for "empty" or a bad text.
    static std::optional<platform::DateTime> ParseUtc(std::string_view text);

    // The same under a key of the preferences store; a missing key reads as none.
    static std::optional<platform::DateTime> GetLocal(std::string_view key);
    static void SetLocal(std::string_view key, const std::optional<platform::DateTime>& date);
    static std::optional<platform::DateTime> GetUtc(std::string_view key);
    static void SetUtc(std::string_view key, const std::optional<platform::DateTime>& date);

private:
    static std::optional<platform::DateTime> ParseLocal(std::string_view text, std::string_view where);
    static std::optional<platform::DateTime> ParseUtc(std::string_view text, std::string_view where);
};
