#pragma once

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <ranges>
#include <string>
#include <tuple>
#include <type_traits>

#include "framework/Outcome.h"

namespace platform {
class GameObject;
}

namespace OrvaneLib {

// Small framework helpers: a weighted pick, a probability roll, a durable file replacement and the
// empty scene object of the life-cycle bases. The draws use the engine's random source.
class Helper {
public:
    // Probabilities may add up to a little over 1 through float rounding (ten times 0.1 is 1.0000001);
    // beyond this the table is wrong.
    static constexpr float kProbabilitySumTolerance = 1e-5f;

    // Picks one item of (probability, item) pairs: draws r in [0, 1] and takes the first item whose
    // running sum of probabilities exceeds r. When r is at least the total, the first item with a
    // probability that is not about 0 takes the remainder. Fails, before drawing, when the sum exceeds
    // 1 (Argument), and when nothing can be picked: no pairs or only zero probabilities
    // (InvalidOperation).
    template <std::ranges::forward_range Range>
    static auto SelectByProbability(const Range& weightedItems)
        -> Outcome<std::remove_cvref_t<std::tuple_element_t<1, std::ranges::range_value_t<Range>>>>;

    // True with the given probability: 0 (or less) never, 1 (or more) always. One draw either way, so
    // the sequence of draws does not depend on the probability.
    static bool RollProbability(float probability);

    // Puts the replacement file in place of the destination in one atomic rename, after the
    // replacement's content is on disk; the folder is synced after. A reader sees the old file or the
    // new one, never none. Fails for an empty path (Argument, naming it), a missing replacement
    // (FileNotFound, with its path) and a refused rename (IO).
    static Outcome<> ReplaceFile(const std::filesystem::path& replacementPath,
                                 const std::filesystem::path& destinationPath);

    // A new empty object with that name at the root of the active scene.
    static platform::GameObject& CreateEmptySceneObject(std::string name);

private:
    static bool ApproximatelyZero(float value) {
        return std::abs(value) <
               std::max(1e-6f * std::abs(value), 8.f * std::numeric_limits<float>::denorm_min());
    }
    static Failure SumOverOne(float sum);
    static Failure NothingToSelect();
    static float Draw01();
};

template <std::ranges::forward_range Range>
auto Helper::SelectByProbability(const Range& weightedItems)
    -> Outcome<std::remove_cvref_t<std::tuple_element_t<1, std::ranges::range_value_t<Range>>>> {
    float sum = 0.f;
    for (const auto& [probability, item] : weightedItems) {
        sum += probability;
    }
    if (sum > 1.f + kProbabilitySumTolerance) {
        return SumOverOne(sum);
    }
    const float r = Draw01();
    float running = 0.f;
    for (const auto& [probability, item] : weightedItems) {
        running += probability;
        if (running > r) {
            return item;
        }
    }
    for (const auto& [probability, item] : weightedItems) {
        if (!ApproximatelyZero(probability)) {
            return item;
        }
    }
    return NothingToSelect();
}

}  // namespace OrvaneLib
