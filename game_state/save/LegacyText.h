#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/text/Json.h"

// One text of the saves that came before the save record: a flat JSON object in the preferences, written
// by plain concatenation (so a comma stands before the closing brace), whole numbers up to 64 bits, and
// possibly "&quot;" for each double quote. A reader asks for its keys one by one. A value of the wrong
// kind (a whole number where a fraction belongs or the reverse, a number where a text belongs), a
// required key that is missing or a count beyond its bound marks the whole text failed; a reader checks
// failed() once it has read everything, before it changes anything.
class LegacyText {
public:
    // What the stored text says when there is none.
    static constexpr std::string_view kEmpty = "empty";

    // The preference under the key, with the default "empty".
    static LegacyText Load(std::string_view preferenceKey);
    // The stored text itself.
    static LegacyText FromText(std::string text);

    // The text was "empty": there is nothing to read.
    bool empty() const { return state_ == State::Empty; }
    bool failed() const { return state_ == State::Failed; }

    bool Has(std::string_view key) const;
    // The key's whole number, kept to its low 32 bits; nothing when the key is absent.
    std::optional<int32_t> Int(std::string_view key);
    // The key's number with a fraction, narrowed to float; nothing when the key is absent.
    std::optional<float> Float(std::string_view key);
    std::optional<std::string> String(std::string_view key);
    // Absent keys fail the text; the result is then 0.
    int32_t RequireInt(std::string_view key);
    float RequireFloat(std::string_view key);
    // A list length: absent gives nothing, above the bound fails the text. A negative count stands for an
    // empty list.
    std::optional<int32_t> Count(std::string_view key, int32_t bound);
    // Writes the key's whole number into target when present.
    void ReadInto(std::string_view key, int32_t& target);

    // The keys of list elements: prefix + position + suffix.
    static std::string Key(std::string_view prefix, int32_t position, std::string_view suffix = {});

private:
    enum class State { Empty, Read, Failed };

    LegacyText() = default;
    const platform::Json* Find(std::string_view key) const;
    void Fail() { state_ = State::Failed; }

    State state_ = State::Failed;
    platform::Json object_;
};

// What an older text does to its owner once it has been read whole and checked: nothing is changed
// before it runs. None when the text failed.
using LegacyApply = std::function<void()>;

// Runs the application when there is one: false when the text failed.
inline bool RunLegacy(const std::optional<LegacyApply>& apply) {
    if (!apply) {
        return false;
    }
    (*apply)();
    return true;
}

// An application that changes nothing, for an owner whose gate is closed or a text that is "empty".
inline std::optional<LegacyApply> NoLegacyChange() {
    return LegacyApply([] {});
}
