/*
 * Turns a date into text by walking the tokens of a parsed pattern and appending the text of each
 * to one output string. A Writer is built for each call, refers to the caller's value and runs
 * once, since its result is moved out at the end. The first token that cannot be written ends the
 * run with std::nullopt, so partial text never gets out. The two entry points differ in where an
 * offset comes from: a zone that may be null, or a fixed offset that outranks the value's own
 * kind.
 */
#include "platform/time/DateTimeFormatter.h"

#include <array>
#include <cstdint>

#include "platform/time/DateTimePattern.h"
#include "platform/time/TimeZone.h"

namespace platform {

namespace {

constexpr std::array<std::string_view, 12> kMonthNames = {"January",   "February", "March",    "April",
                                                          "May",       "June",     "July",     "August",
                                                          "September", "October",  "November", "December"};
constexpr std::array<std::string_view, 7> kDayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                       "Thursday", "Friday", "Saturday"};
// Fraction indexes this with 7 minus the letter count, so that count must stay within 0 to 7.
constexpr int64_t kPowersOfTen[] = {1, 10, 100, 1'000, 10'000, 100'000, 1'000'000, 10'000'000};

// Needs a value of zero or more, because a negative remainder would not map to a digit. The width
// is a minimum: 7 at width 2 gives "07", while 2024 at width 3 stays "2024".
void AppendPadded(std::string& out, int64_t value, int width) {
    char digits[20];
    int count = 0;
    // Digits come out lowest first and are appended in reverse below; testing after the first pass
    // lets zero yield one digit.
    do {
        digits[count++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value > 0);
    out.append(width > count ? static_cast<size_t>(width - count) : 0, '0');
    while (count > 0) {
        out += digits[--count];
    }
}

void AppendOffset(std::string& out, TimeSpan offset, int count) {
    out += offset < TimeSpan::Zero ? '-' : '+';
    // The sign is already written, so the magnitude is used to keep hours and minutes non-negative
    // for AppendPadded. An offset of minus 3:30 gives "-03:30" for three letters and "-03" for
    // two.
    const TimeSpan size = offset.Duration();
    AppendPadded(out, size.Hours(), count == 1 ? 1 : 2);
    if (count >= 3) {
        out += ':';
        AppendPadded(out, size.Minutes(), 2);
    }
}

class Writer {
public:
    Writer(const DateTime& value, std::optional<TimeSpan> offset, const TimeZone* zone)
        : value_(value), offset_(offset), zone_(zone) {}

    std::optional<std::string> Run(std::string_view pattern) {
        const auto tokens = DateTimePattern::Tokenize(pattern);
        if (!tokens) {
            return std::nullopt;
        }
        for (const DateTimePatternToken& token : *tokens) {
            if (token.field == 0) {
                out_ += token.literal;
            } else if (!Field(token.field, token.count)) {
                return std::nullopt;
            }
        }
        return std::move(out_);
    }

private:
    bool Field(char field, int count) {
        // Longer runs of a clock letter write the same as two, so "HHHH" gives what "HH" does.
        const int width = count < 2 ? count : 2;
        switch (field) {
            case 'y': {
                const int32_t year = value_.Year();
                // For 2005, y gives "5", yy "05", yyyy "2005" and yyyyy "02005".
                AppendPadded(out_, count <= 2 ? year % 100 : year, count);
                return true;
            }
            case 'M':
                NumberOrName(value_.Month(), kMonthNames[static_cast<size_t>(value_.Month() - 1)], count);
                return true;
            case 'd':
                // The number is the day of the month but the name is the weekday, whose numbering
                // has to start at Sunday as kDayNames does.
                NumberOrName(value_.Day(), kDayNames[static_cast<size_t>(value_.DayOfWeek())], count);
                return true;
            case 'H':
                AppendPadded(out_, value_.Hour(), width);
                return true;
            case 'h':
                // Hours 0 and 12 both show as 12, and 13 shows as 1.
                AppendPadded(out_, value_.Hour() % 12 == 0 ? 12 : value_.Hour() % 12, width);
                return true;
            case 'm':
                AppendPadded(out_, value_.Minute(), width);
                return true;
            case 's':
                AppendPadded(out_, value_.Second(), width);
                return true;
            case 't':
                out_ += std::string_view(value_.Hour() < 12 ? "AM" : "PM").substr(0, count == 1 ? 1 : 2);
                return true;
            case 'f':
            case 'F':
                Fraction(field == 'F', count);
                return true;
            case 'z':
                return Offset(count);
            case 'K':
                return Kind();
            case 'g':
                out_ += "A.D.";
                return true;
            default:
                return false;
        }
    }

    // One or two letters write the number, three the name's first three letters, more the name.
    void NumberOrName(int32_t number, std::string_view name, int count) {
        if (count >= 3) {
            out_ += count == 3 ? name.substr(0, 3) : name;
        } else {
            AppendPadded(out_, number, count);
        }
    }

    void Fraction(bool trimZeros, int count) {
        // Cuts off surplus digits rather than rounding: 1,234,567 ticks into a second with three
        // letters is divided by 10,000 and gives 123.
        int64_t fraction = value_.Ticks() % TimeSpan::TicksPerSecond / kPowersOfTen[7 - count];
        int digits = count;
        if (trimZeros) {
            // The digit count has to bound this loop, since a zero fraction stays divisible by ten
            // forever. With three letters, 120 becomes 12 and two digits.
            while (digits > 0 && fraction % 10 == 0) {
                fraction /= 10;
                --digits;
            }
            if (digits == 0) {
                if (!out_.empty() && out_.back() == '.') {
                    out_.pop_back();
                }
                return;
            }
        }
        // Padding restores leading zeros lost in the division: 0.05 seconds with two letters is 5
        // here and is written "05".
        AppendPadded(out_, fraction, digits);
    }

    // The order is the precedence: a given offset first, then zero for UTC values, and the zone
    // last.
    std::optional<TimeSpan> ResolvedOffset() const {
        if (offset_) {
            return offset_;
        }
        if (value_.Kind() == DateTimeKind::Utc) {
            return TimeSpan::Zero;
        }
        if (zone_ != nullptr) {
            return value_.UtcOffset(*zone_);
        }
        return std::nullopt;
    }

    bool Offset(int count) {
        const std::optional<TimeSpan> offset = ResolvedOffset();
        if (!offset) {
            return false;
        }
        AppendOffset(out_, *offset, count);
        return true;
    }

    // Unspecified values succeed while writing nothing. A local value without a zone fails in
    // Offset, which fails the whole format.
    bool Kind() {
        if (!offset_ && value_.Kind() == DateTimeKind::Utc) {
            out_ += 'Z';
            return true;
        }
        if (!offset_ && value_.Kind() == DateTimeKind::Unspecified) {
            return true;
        }
        return Offset(3);
    }

    // Held by reference, so the value must outlive the Writer.
    const DateTime& value_;
    std::optional<TimeSpan> offset_;
    const TimeZone* zone_;
    std::string out_;
};

}  // namespace

std::optional<std::string> DateTimeFormatter::Format(const DateTime& value, std::string_view pattern,
                                                     const TimeZone* zone) {
    return Writer(value, std::nullopt, zone).Run(pattern);
}

std::optional<std::string> DateTimeFormatter::FormatWithOffset(const DateTime& clock, TimeSpan offset,
                                                               std::string_view pattern) {
    return Writer(clock, offset, nullptr).Run(pattern);
}

}  // namespace platform
