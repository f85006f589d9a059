#pragma once

#include <cstdint>

namespace Service::Mail {

// One reward of a claim after merging: the server's item index and the amount of all its entries.
struct Reward {
    Reward(std::int32_t idx, std::int32_t amount) : Idx(idx), Amount(amount) {}

    std::int32_t Idx;
    std::int32_t Amount;

    bool operator==(const Reward&) const = default;
};

}  // namespace Service::Mail
