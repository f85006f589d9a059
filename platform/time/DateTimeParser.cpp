/*
 * Reads date text into a Fields record of what was written, which Build then checks and turns into
 * a clock reading with an optional offset. ParseExact fills the record by following pattern tokens
 * through ExactReader, while Parse follows a fixed order of date, time and zone. Both move a
 * Cursor forward and give up at the first mismatch. Resolve is a separate later step that applies
 * a zone and styles to the parsed result, so parsing itself needs no zone.
 */
#include "platform/time/DateTimeParser.h"

#include <cstdint>
#include <vector>

#include "platform/time/DateTimePattern.h"
#include "platform/time/TimeZone.h"

namespace platform {

namespace {

constexpr int kFractionDigits = 7;
constexpr int64_t kPowersOfTen[] = {1, 10, 100, 1'000, 10'000, 100'000, 1'000'000, 10'000'000};

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// Folds ASCII letters alone, so the process locale has no influence on matching.
char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// A forward-only position in text it does not own. A failed match leaves the position alone, but a
// failed Digits or FractionTicks may already have consumed digits, so callers must give up then
// rather than try another form.
class Cursor {
public:
    explicit Cursor(std::string_view text) : text_(text) {}

    bool AtEnd() const { return at_ >= text_.size(); }
    char Peek() const { return AtEnd() ? '\0' : text_[at_]; }

    bool Match(char c) {
        // Peek also returns a null character at the end, so the AtEnd test keeps a null from
        // matching there and moving the position past the text.
        if (Peek() != c || AtEnd()) {
            return false;
        }
        ++at_;
        return true;
    }

    bool MatchIgnoringCase(std::string_view word) {
        if (text_.size() - at_ < word.size()) {
            return false;
        }
        for (size_t i = 0; i < word.size(); ++i) {
            if (Lower(text_[at_ + i]) != Lower(word[i])) {
                return false;
            }
        }
        at_ += word.size();
        return true;
    }

    // A number of minDigits…maxDigits digits (as many as there are, up to the maximum of nine).
    std::optional<int32_t> Digits(int minDigits, int maxDigits) {
        int64_t value = 0;
        // Nine digits reach at most 999,999,999, which fits int32_t; ten might not. A larger
        // maximum fails before anything is read.
        if (maxDigits > 9 || ReadDigits(maxDigits, value) < minDigits) {
            return std::nullopt;
        }
        return static_cast<int32_t>(value);
    }

    // Fraction digits as ticks: up to `maxDigits` (at most seven) digits are read and count; with
    // `roundRest`, further digits are read too and round the result.
    std::optional<int64_t> FractionTicks(int minDigits, int maxDigits, bool roundRest) {
        int64_t value = 0;
        const int count = ReadDigits(maxDigits, value);
        if (count < minDigits) {
            return std::nullopt;
        }
        // Scales to seven places: "25" is read as 25 with count 2, and times 100,000 gives
        // 2,500,000 ticks, a quarter second.
        value *= kPowersOfTen[kFractionDigits - count];
        if (roundRest && IsDigit(Peek())) {
            // The first surplus digit alone decides the rounding, and the others are skipped. For
            // "99999995" the result is 10,000,000 ticks, a full second, which Build carries into
            // the clock.
            value += Peek() >= '5' ? 1 : 0;
            while (IsDigit(Peek())) {
                ++at_;
            }
        }
        return value;
    }

private:
    // Reads up to maxDigits digits into `value`; returns how many there were.
    int ReadDigits(int maxDigits, int64_t& value) {
        int count = 0;
        while (count < maxDigits && IsDigit(Peek())) {
            value = value * 10 + (text_[at_++] - '0');
            ++count;
        }
        return count;
    }

    std::string_view text_;
    size_t at_ = 0;
};

// How ReadOffset treats minutes: None leaves whatever follows the hours unread, and Optional reads
// minutes if a colon or digit comes next.
enum class OffsetMinutes { None, Required, Optional };

// "±h…" with the given hour digits, then minutes after an optional ':'.
std::optional<TimeSpan> ReadOffset(Cursor& in, int minHourDigits, OffsetMinutes minutes) {
    bool negative = false;
    if (in.Match('-')) {
        negative = true;
    } else if (!in.Match('+')) {
        return std::nullopt;
    }
    // Takes two digits when it can, so "+0930" splits into 09 and 30, but "+930" takes 93 as hours
    // and then fails for want of two minute digits.
    const std::optional<int32_t> hours = in.Digits(minHourDigits, 2);
    if (!hours) {
        return std::nullopt;
    }
    int32_t minuteValue = 0;
    if (minutes != OffsetMinutes::None) {
        const bool colon = in.Match(':');
        const bool digitsFollow = IsDigit(in.Peek());
        // A colon commits the text to minutes, so "+09:" fails even when they are optional.
        if (minutes == OffsetMinutes::Required || colon || digitsFollow) {
            const std::optional<int32_t> read = in.Digits(2, 2);
            if (!read || *read >= 60) {
                return std::nullopt;
            }
            minuteValue = *read;
        }
    }
    // The offset is built without its sign, so one comparison limits both directions and "-00:30"
    // does not lose its minus to a zero hour.
    const TimeSpan offset(*hours, minuteValue, 0);
    if (offset > TimeZone::MaxOffset) {
        return std::nullopt;
    }
    return negative ? -offset : offset;
}

// The fields a text gave; a field given twice must agree.
struct Fields {
    std::optional<int32_t> year;
    std::optional<int32_t> month;
    std::optional<int32_t> day;
    std::optional<int32_t> hour;
    std::optional<int32_t> minute;
    std::optional<int32_t> second;
    // In ticks; rounding can raise it to a whole second.
    std::optional<int64_t> fraction;
    // Empty when no designator was read, in which case the hour counts on the 24-hour clock.
    std::optional<bool> afternoon;
    std::optional<TimeSpan> offset;
    // Tells a written "Z" from an offset such as "+00:00", which has the same zero value.
    bool utc = false;
};

// Repeating an equal value is accepted: for the pattern "dd dd", "05 05" passes and "05 06" fails.
template <typename T>
bool Set(std::optional<T>& field, T value) {
    if (field && *field != value) {
        return false;
    }
    field = value;
    return true;
}

// Lets the result of a digit read be passed on directly, with a failed read failing the Set. The
// inner call picks the template, an exact match for a plain int32_t, so it does not recurse.
bool Set(std::optional<int32_t>& field, std::optional<int32_t> value) {
    return value && Set(field, *value);
}

std::optional<ParsedDateTime> Build(const Fields& fields) {
    int32_t hour = fields.hour.value_or(0);
    if (fields.afternoon) {
        // With a designator the hour must be at most 12. Then 12 AM becomes 0, 12 PM stays 12 and
        // 3 PM becomes 15.
        if (hour > 12) {
            return std::nullopt;
        }
        hour = (hour % 12) + (*fields.afternoon ? 12 : 0);
    }
    const std::optional<DateTime> date =
        DateTime::TryCreate(fields.year.value_or(1), fields.month.value_or(1), fields.day.value_or(1), hour,
                            fields.minute.value_or(0), fields.second.value_or(0));
    if (!date) {
        return std::nullopt;
    }
    // Added as ticks rather than set as a field, because a rounded fraction may carry into the
    // second and beyond. A carry out of the date range gives std::nullopt.
    const std::optional<DateTime> clock = date->TryAddTicks(fields.fraction.value_or(0));
    if (!clock) {
        return std::nullopt;
    }
    return ParsedDateTime{*clock, fields.offset, fields.utc};
}

// Matches text against tokens in step. The token index is a member because Literal may move it
// past a fraction token, and the token list is held by reference, so it must outlive the reader.
class ExactReader {
public:
    ExactReader(std::string_view text, const std::vector<DateTimePatternToken>& tokens)
        : in_(text), tokens_(tokens) {}

    std::optional<ParsedDateTime> Run() {
        for (at_ = 0; at_ < tokens_.size(); ++at_) {
            const DateTimePatternToken& token = tokens_[at_];
            if (!(token.field == 0 ? Literal(token.literal) : Field(token.field, token.count))) {
                return std::nullopt;
            }
        }
        // Text left over after the last token is a mismatch.
        if (!in_.AtEnd()) {
            return std::nullopt;
        }
        return Build(fields_);
    }

private:
    bool Literal(std::string_view literal) {
        for (size_t i = 0; i < literal.size(); ++i) {
            if (in_.Match(literal[i])) {
                continue;
            }
            // ".F…" is an optional fraction: without its point the fraction is skipped.
            const bool optionalFraction = i + 1 == literal.size() && literal[i] == '.' &&
                                          at_ + 1 < tokens_.size() && tokens_[at_ + 1].field == 'F';
            if (!optionalFraction) {
                return false;
            }
            // Moves onto the F token, and the loop in Run then moves past it. With "ss.FFF" and
            // the text "07", the point is missing, so the fraction stays unset and Build takes it
            // as zero.
            ++at_;
        }
        return true;
    }

    bool Field(char field, int count) {
        switch (field) {
            case 'y':
                return Year(count);
            case 'M':
                // Three or more letters mean a name, which fails here without looking at the text.
                return count <= 2 && Set(fields_.month, Number(count));
            case 'd':
                return count <= 2 && Set(fields_.day, Number(count));
            case 'H':
            case 'h':
                // Both letters fill the same field; the conversion from twelve hours waits for
                // Build, since the designator may come after the hour.
                return Set(fields_.hour, Number(count));
            case 'm':
                return Set(fields_.minute, Number(count));
            case 's':
                return Set(fields_.second, Number(count));
            case 'f':
            case 'F': {
                const std::optional<int64_t> ticks =
                    in_.FractionTicks(field == 'f' ? count : 0, count, false);
                return ticks && Set(fields_.fraction, *ticks);
            }
            case 't':
                return Designator(count);
            case 'z':
                // A single z takes one or two hour digits and zz exactly two; from three letters
                // on, minutes are required.
                return Offset(ReadOffset(in_, count == 2 ? 2 : 1,
                                         count >= 3 ? OffsetMinutes::Required : OffsetMinutes::None));
            case 'K':
                if (in_.Match('Z')) {
                    fields_.utc = true;
                    return Offset(TimeSpan::Zero);
                }
                if (in_.Peek() == '+' || in_.Peek() == '-') {
                    return Offset(ReadOffset(in_, 1, OffsetMinutes::Required));
                }
                // Finding no zone is a success that leaves the offset empty, which Resolve later
                // reads as no zone written.
                return true;
            case 'g':
                return in_.MatchIgnoringCase("A.D.");
            default:
                return false;
        }
    }

    // One letter: one or two digits; more: exactly two.
    std::optional<int32_t> Number(int count) { return in_.Digits(count == 1 ? 1 : 2, 2); }

    bool Year(int count) {
        const std::optional<int32_t> year = count <= 2 ? Number(count) : in_.Digits(count, count);
        if (!year) {
            return false;
        }
        // Two-digit years fall in 1950…2049.
        return Set(fields_.year, count <= 2 ? *year + (*year > 49 ? 1900 : 2000) : *year);
    }

    bool Designator(int count) {
        const bool single = count == 1;
        if (in_.MatchIgnoringCase(single ? "A" : "AM")) {
            return Set(fields_.afternoon, false);
        }
        // Trying the second word is possible because a failed match did not move the cursor.
        if (in_.MatchIgnoringCase(single ? "P" : "PM")) {
            return Set(fields_.afternoon, true);
        }
        return false;
    }

    bool Offset(std::optional<TimeSpan> offset) { return offset && Set(fields_.offset, *offset); }

    Cursor in_;
    const std::vector<DateTimePatternToken>& tokens_;
    size_t at_ = 0;
    Fields fields_;
};

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// Minutes are compulsory, seconds optional, and a fraction can follow seconds only. Anything else
// is left unread for ReadZone and the caller's end check.
bool ReadTime(Cursor& in, Fields& fields) {
    if (!Set(fields.hour, in.Digits(1, 2)) || !in.Match(':') || !Set(fields.minute, in.Digits(2, 2))) {
        return false;
    }
    if (!in.Match(':')) {
        return true;
    }
    if (!Set(fields.second, in.Digits(2, 2))) {
        return false;
    }
    if (in.Match('.') || in.Match(',')) {
        // At least one digit must follow the point or comma, so "12:30:05." fails.
        fields.fraction = in.FractionTicks(1, kFractionDigits, true);
        return fields.fraction.has_value();
    }
    return true;
}

// A missing zone also returns true, with the offset left empty; stray text is caught by the end
// check in Parse.
bool ReadZone(Cursor& in, Fields& fields) {
    if (in.Match('Z') || in.Match('z')) {
        fields.utc = true;
        fields.offset = TimeSpan::Zero;
        return true;
    }
    if (in.Peek() == '+' || in.Peek() == '-') {
        // Two hour digits are required here: "+09", "+09:30" and "+0930" pass, "+9" does not.
        fields.offset = ReadOffset(in, 2, OffsetMinutes::Optional);
        return fields.offset.has_value();
    }
    return true;
}

DateTime WithKind(const DateTime& value, DateTimeKind kind) {
    return DateTime::SpecifyKind(value, kind);
}

std::optional<DateTime> InRange(int64_t ticks, DateTimeKind kind) {
    return DateTime::TryFromTicks(ticks, kind);
}

// A clock reading with a written offset, as local time in `zone`.
std::optional<DateTime> ToLocal(const DateTime& clock, TimeSpan offset, const TimeZone& zone) {
    // Kept as a raw tick count because it may lie outside the range a DateTime can hold.
    const int64_t utc = clock.Ticks() - offset.Ticks();
    if (clock.Ticks() < TimeSpan::TicksPerDay) {
        // A time on the first day: a time of day, wrapped around rather than lost.
        int64_t local = utc + zone.OffsetForLocal(clock).Ticks();
        // For 00:30 at +02:00 and a zone at zero, the sum is minus 1:30, and adding a day gives
        // 22:30.
        if (local < 0) {
            local += TimeSpan::TicksPerDay;
        }
        return InRange(local, DateTimeKind::Local);
    }
    // No UTC instant can be formed here, so the zone is asked about the written clock reading
    // instead. The sum may be back in range: 23:00 on the last day at -03:00 in a zone at -05:00
    // gives 21:00 that day.
    if (utc < DateTime::MinTicks || utc > DateTime::MaxTicks) {
        return InRange(utc + zone.OffsetForLocal(clock).Ticks(), DateTimeKind::Local);
    }
    const DateTime instant(utc, DateTimeKind::Utc);
    // Checks the local result before converting, so a zone offset that pushes the date past either
    // end gives std::nullopt.
    if (!InRange(utc + zone.OffsetAtUtc(instant).Ticks(), DateTimeKind::Local)) {
        return std::nullopt;
    }
    return instant.ToLocalTime(zone);
}

}  // namespace

std::optional<ParsedDateTime> DateTimeParser::ParseExact(std::string_view text, std::string_view pattern) {
    const auto tokens = DateTimePattern::Tokenize(pattern);
    if (!tokens) {
        return std::nullopt;
    }
    // The reader refers to the token list, which stays alive in this scope until Run returns.
    return ExactReader(text, *tokens).Run();
}

std::optional<ParsedDateTime> DateTimeParser::Parse(std::string_view text) {
    Cursor in(Trimmed(text));
    Fields fields;
    // Each operand moves the cursor, so their order is the grammar itself, and the first failure
    // stops the rest.
    if (!Set(fields.year, in.Digits(4, 4)) || !in.Match('-') || !Set(fields.month, in.Digits(1, 2)) ||
        !in.Match('-') || !Set(fields.day, in.Digits(1, 2))) {
        return std::nullopt;
    }
    if (!in.AtEnd()) {
        const bool separated = in.Match('T') || in.Match('t') || in.Match(' ');
        // Once anything follows the date, a separator and a time are required: "2024-03-05T"
        // fails, and so does a zone directly after the date.
        if (!separated || !ReadTime(in, fields) || !ReadZone(in, fields) || !in.AtEnd()) {
            return std::nullopt;
        }
    }
    return Build(fields);
}

// First settles which offset the clock reading has, returning early where no conversion is needed,
// and then converts to UTC or to the zone's local time.
std::optional<DateTime> DateTimeParser::Resolve(const ParsedDateTime& parsed, const TimeZone& zone,
                                                DateTimeStyles styles) {
    const DateTime& clock = parsed.clock;
    const bool toUniversal = HasStyle(styles, DateTimeStyles::AdjustToUniversal);
    TimeSpan offset;
    // A written offset outranks the assume styles, and AssumeLocal wins if both of those are set.
    if (parsed.offset) {
        offset = *parsed.offset;
    } else if (HasStyle(styles, DateTimeStyles::AssumeLocal)) {
        // Local time wanted as local time keeps its reading and needs no zone lookup.
        if (!toUniversal) {
            return WithKind(clock, DateTimeKind::Local);
        }
        offset = zone.OffsetForLocal(clock);
    } else if (HasStyle(styles, DateTimeStyles::AssumeUniversal)) {
        if (toUniversal) {
            return WithKind(clock, DateTimeKind::Utc);
        }
        offset = TimeSpan::Zero;
    } else {
        return WithKind(clock, DateTimeKind::Unspecified);
    }
    // Must come before the conversions, which would otherwise change the reading or kind. A text
    // ending in "+00:00" does not qualify and is converted.
    if (HasStyle(styles, DateTimeStyles::RoundtripKind) && parsed.utcDesignator) {
        return WithKind(clock, DateTimeKind::Utc);
    }
    if (toUniversal) {
        int64_t utc = clock.Ticks() - offset.Ticks();
        // Only early times on the first day get here with the parser's offsets: 00:30 at +02:00 is
        // minus 1:30 and wraps to 22:30, staying in range.
        if (utc < 0) {
            utc += TimeSpan::TicksPerDay;
        }
        return InRange(utc, DateTimeKind::Utc);
    }
    return ToLocal(clock, offset, zone);
}

}  // namespace platform
