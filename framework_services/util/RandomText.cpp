/*
 * Builds a random text by drawing blocks of 64 bytes and passing each byte through CharacterOf
 * until the text is long enough.
 */
#include "framework_services/util/RandomText.h"

#include <array>
#include <cstddef>

#include "platform/random/Entropy.h"

namespace OrvaneLib {

namespace {

// The largest multiple of the alphabet's size that a byte can reach: 4 × 62.
constexpr std::size_t kUsableBytes = 256 / RandomText::kAlphabet.size() * RandomText::kAlphabet.size();

}  // namespace

// Byte 65 gives 65 % 62 = 3, the letter 'D'; byte 250 gives nothing, since keeping 248 to 255
// would favour the first eight letters.
std::optional<char> RandomText::CharacterOf(std::uint8_t byte) {
    if (byte >= kUsableBytes) {
        return std::nullopt;
    }
    return kAlphabet[byte % kAlphabet.size()];
}

Outcome<std::string> RandomText::Generate(std::int32_t length, const ByteSource& source) {
    if (length < 0) {
        return Failure{FailureKind::Argument, "A random text cannot have a negative length", "length"};
    }
    const ByteSource fill = source ? source : ByteSource(&platform::Entropy::Fill);
    const auto wanted = static_cast<std::size_t>(length);
    std::string text;
    text.reserve(wanted);
    std::array<std::uint8_t, 64> bytes{};
    // Rejected bytes make the number of rounds vary. A length of 0 never asks the source.
    while (text.size() < wanted) {
        if (!fill(bytes)) {
            // Characters gathered in earlier rounds are dropped, so a caller never gets a short
            // text.
            return Failure{FailureKind::IO, "The system's random source gave no bytes", ""};
        }
        for (const std::uint8_t byte : bytes) {
            const std::optional<char> character = CharacterOf(byte);
            if (character && text.size() < wanted) {
                text.push_back(*character);
            }
        }
    }
    return text;
}

}  // namespace OrvaneLib
