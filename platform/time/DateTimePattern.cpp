/*
 * Turns a date pattern into a list of field and literal tokens. Tokenize expands a one-character
 * pattern through the standard table, then hands the text to a Tokenizer, whose steps each move a
 * shared cursor forward and mostly append to a shared token list. A step that fails ends the run
 * and discards what was gathered, so the caller gets either the complete list or nullopt.
 */
#include "platform/time/DateTimePattern.h"

namespace platform {

namespace {

constexpr std::string_view kFieldLetters = "yMdhHmsfFtzKg";
constexpr int kMaxFractionDigits = 7;

std::optional<std::string_view> StandardPattern(char letter) {
    switch (letter) {
        case 'o':
        case 'O':
            return "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK";
        case 's':
            return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
        case 'u':
            return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
        default:
            return std::nullopt;
    }
}

bool IsField(char c) {
    return kFieldLetters.find(c) != std::string_view::npos;
}

class Tokenizer {
public:
    explicit Tokenizer(std::string_view pattern) : pattern_(pattern) {}

    std::optional<std::vector<DateTimePatternToken>> Run() {
        while (at_ < pattern_.size()) {
            if (!Step()) {
                return std::nullopt;
            }
        }
        // Moves the member list out, so a Tokenizer is good for one Run.
        return std::move(tokens_);
    }

private:
    bool Step() {
        const char c = pattern_[at_];
        if (IsField(c)) {
            size_t end = at_;
            // A run of one letter becomes one field: "yyyyMM" gives y with count 4, then M with
            // count 2.
            while (end < pattern_.size() && pattern_[end] == c) {
                ++end;
            }
            return AddField(c, static_cast<int>(end - at_), end);
        }
        switch (c) {
            case '\'':
            case '"':
                return Quoted(c);
            case '\\':
                if (at_ + 1 >= pattern_.size()) {
                    return false;
                }
                AddLiteral(pattern_[at_ + 1]);
                at_ += 2;
                return true;
            case '%':
                return Single();
            default:
                AddLiteral(c);
                ++at_;
                return true;
        }
    }

    bool AddField(char field, int count, size_t next) {
        // Seven digits reach down to a single 100-nanosecond tick; an eighth fails the whole
        // pattern.
        if ((field == 'f' || field == 'F') && count > kMaxFractionDigits) {
            return false;
        }
        tokens_.push_back({field, count, {}});
        at_ = next;
        return true;
    }

    // %c: c alone, a field when it is a field letter.
    bool Single() {
        if (at_ + 1 >= pattern_.size() || pattern_[at_ + 1] == '%') {
            return false;
        }
        const char c = pattern_[at_ + 1];
        if (IsField(c)) {
            // Takes exactly one letter without scanning for a run, so "%dd" gives two d fields of
            // count 1 rather than one of count 2.
            return AddField(c, 1, at_ + 2);
        }
        at_ += 1;  // the character after '%' is read as usual
        return true;
    }

    bool Quoted(char quote) {
        // The text is gathered first and added only once the closing quote is found. Field letters
        // and the other kind of quote inside it are plain characters, and an empty pair of quotes
        // adds no token.
        ++at_;
        std::string text;
        while (at_ < pattern_.size() && pattern_[at_] != quote) {
            if (pattern_[at_] == '\\') {
                if (++at_ >= pattern_.size()) {
                    return false;
                }
            }
            text += pattern_[at_++];
        }
        if (at_ >= pattern_.size()) {
            return false;
        }
        ++at_;
        for (const char c : text) {
            AddLiteral(c);
        }
        return true;
    }

    void AddLiteral(char c) {
        // Neighbouring literals share one token, however they were written: 'a'-\b ends up as the
        // single literal "a-b". A new one starts only at the beginning or after a field.
        if (tokens_.empty() || tokens_.back().field != 0) {
            tokens_.push_back({});
        }
        tokens_.back().literal += c;
    }

    std::string_view pattern_;
    size_t at_ = 0;
    std::vector<DateTimePatternToken> tokens_;
};

}  // namespace

std::optional<std::vector<DateTimePatternToken>> DateTimePattern::Tokenize(std::string_view pattern) {
    if (pattern.empty()) {
        return std::nullopt;
    }
    if (pattern.size() == 1) {
        const std::optional<std::string_view> standard = StandardPattern(pattern[0]);
        if (!standard) {
            return std::nullopt;
        }
        // A lone "d" fails the lookup above, while "%d" has two characters and so reaches the
        // Tokenizer as a custom pattern.
        pattern = *standard;
    }
    return Tokenizer(pattern).Run();
}

}  // namespace platform
