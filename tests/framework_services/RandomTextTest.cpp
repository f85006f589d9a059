/*
 * Pins how random bytes become text: CharacterOf maps or rejects one byte, and Generate draws
 * bytes from a source until it has enough accepted ones.
 */
#include "framework_services/util/RandomText.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <span>
#include <vector>

namespace {

using OrvaneLib::RandomText;

TEST(RandomText, EveryCharacterStandsForExactlyFourBytesAndTheTopEightAreDrawnAgain) {
    std::map<char, int> bytesPerCharacter;
    for (int byte = 0; byte < 256; ++byte) {
        const std::optional<char> c = RandomText::CharacterOf(static_cast<std::uint8_t>(byte));
        // 248 is 4 times 62, so bytes 0 to 247 share out evenly; keeping the last eight would
        // favour some characters.
        EXPECT_EQ(c.has_value(), byte < 248) << byte;
        if (c) {
            ++bytesPerCharacter[*c];
        }
    }
    ASSERT_EQ(bytesPerCharacter.size(), RandomText::kAlphabet.size());
    for (const char c : RandomText::kAlphabet) {
        EXPECT_EQ(bytesPerCharacter[c], 4) << c;
    }
}

TEST(RandomText, RejectedBytesAreSkippedAndTheSourceIsAskedAgain) {
    // The first fill is nothing but rejected bytes; the second gives 0, 61, 62 and 247 among them.
    int fills = 0;
    // Bytes 0 and 62 give A, 61 and 247 give 9. Six characters use nine bytes of the second
    // pattern, so two fills also prove that at least nine bytes are requested at a time.
    const RandomText::ByteSource source = [&fills](std::span<std::uint8_t> out) {
        const std::vector<std::uint8_t> pattern = fills++ == 0
                                                      ? std::vector<std::uint8_t>{255, 248}
                                                      : std::vector<std::uint8_t>{0, 255, 61, 62, 248, 247};
        for (std::size_t i = 0; i < out.size(); ++i) {
            out[i] = pattern[i % pattern.size()];
        }
        return true;
    };
    const auto text = RandomText::Generate(6, source);
    ASSERT_TRUE(text.ok());
    EXPECT_EQ(text.value(), "A9A9A9");
    EXPECT_EQ(fills, 2);
}

TEST(RandomText, AFailingSourceFailsInsteadOfGivingAWeakKey) {
    const auto text = RandomText::Generate(20, [](std::span<std::uint8_t>) { return false; });
    // A source that returns false yields an IO failure and no text.
    ASSERT_FALSE(text.ok());
    EXPECT_EQ(text.failure().kind, OrvaneLib::FailureKind::IO);
}

}  // namespace
