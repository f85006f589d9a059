/*
 * Turns one stored preference text into a JSON object and hands out its values by key. FromText
 * settles the state as empty, read or failed, and the getters reach the object through Find, which
 * answers only in the read state. After the first failure every later lookup therefore finds
 * nothing, and no getter restores the state.
 */
#include "game_state/save/LegacyText.h"

#include <utility>

#include "platform/Engine.h"

namespace {

constexpr std::string_view kQuoteEntity = "&quot;";

std::string ReplaceQuoteEntities(std::string text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        // Near the end compare sees only the characters left, so a cut-off entity is copied as it
        // stands.
        if (text.compare(at, kQuoteEntity.size(), kQuoteEntity) == 0) {
            out.push_back('"');
            at += kQuoteEntity.size();
        } else {
            out.push_back(text[at]);
            ++at;
        }
    }
    return out;
}

}  // namespace

LegacyText LegacyText::Load(std::string_view preferenceKey) {
    return FromText(platform::Engine::Current().preferences().GetString(preferenceKey, kEmpty));
}

LegacyText LegacyText::FromText(std::string text) {
    LegacyText legacy;
    if (text == kEmpty) {
        legacy.state_ = State::Empty;
        return legacy;
    }
    // Entities become quotes before parsing, since they delimit the keys: {&quot;a&quot;:1,} is
    // parsed as {"a":1,}.
    std::optional<platform::Json> parsed = platform::JsonParseLenient(ReplaceQuoteEntities(std::move(text)));
    if (parsed && parsed->is_object()) {
        legacy.object_ = std::move(*parsed);
        legacy.state_ = State::Read;
    }
    // A text that does not parse, or whose root is not an object, keeps the initial failed state.
    return legacy;
}

const platform::Json* LegacyText::Find(std::string_view key) const {
    if (state_ != State::Read) {
        return nullptr;
    }
    const auto found = object_.find(key);
    return found == object_.end() ? nullptr : &*found;
}

bool LegacyText::Has(std::string_view key) const {
    return Find(key) != nullptr;
}

std::optional<int32_t> LegacyText::Int(std::string_view key) {
    const platform::Json* value = Find(key);
    if (value == nullptr) {
        return std::nullopt;
    }
    if (value->is_number_unsigned()) {
        // Wraps instead of failing: 4294967298 gives 2 and 4294967295 gives -1.
        return static_cast<int32_t>(static_cast<uint32_t>(value->get<uint64_t>()));
    }
    if (value->is_number_integer()) {
        return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(value->get<int64_t>())));
    }
    Fail();
    return std::nullopt;
}

std::optional<float> LegacyText::Float(std::string_view key) {
    const platform::Json* value = Find(key);
    if (value == nullptr) {
        return std::nullopt;
    }
    if (!value->is_number_float()) {
        Fail();
        return std::nullopt;
    }
    return static_cast<float>(value->get<double>());
}

std::optional<std::string> LegacyText::String(std::string_view key) {
    const platform::Json* value = Find(key);
    if (value == nullptr) {
        return std::nullopt;
    }
    if (!value->is_string()) {
        Fail();
        return std::nullopt;
    }
    return value->get<std::string>();
}

int32_t LegacyText::RequireInt(std::string_view key) {
    // On an "empty" text Has is false too, so this turns empty into failed; empty() has to be
    // asked first.
    if (!Has(key)) {
        Fail();
        return 0;
    }
    return Int(key).value_or(0);
}

float LegacyText::RequireFloat(std::string_view key) {
    if (!Has(key)) {
        Fail();
        return 0.f;
    }
    return Float(key).value_or(0.f);
}

std::optional<int32_t> LegacyText::Count(std::string_view key, int32_t bound) {
    const std::optional<int32_t> count = Int(key);
    // With bound 10, 11 fails the text while 10 and -1 are returned unchanged.
    if (count && *count > bound) {
        Fail();
        return std::nullopt;
    }
    return count;
}

void LegacyText::ReadInto(std::string_view key, int32_t& target) {
    // An absent or mistyped value leaves target as it was, so its earlier value serves as the
    // default.
    if (const std::optional<int32_t> value = Int(key)) {
        target = *value;
    }
}

std::string LegacyText::Key(std::string_view prefix, int32_t position, std::string_view suffix) {
    std::string key(prefix);
    key += std::to_string(position);
    key += suffix;
    return key;
}
