/*
 * Holds the fixed data that drives the step machine and the two lookups into it. A step's position
 * in the table is its index, so inserting or moving a row shifts the meaning of saved indices, of
 * the resume table and of the blocks below. ClearStep reads how a row advances, EnterStep reads
 * what it places and shows, and StartStep asks for the block to restart. Neither lookup changes
 * any state.
 */
#include "game_state/tutorial/TutorialStep.h"

#include <array>

namespace {

using Link = ILobby_ResourceDataLink;
using Advance = TutorialStep::Advance;
using Kind = TutorialToast::Kind;

constexpr Advance kEntry = Advance::Entry;
constexpr Advance kIndex = Advance::Index;

// One row per index: name, advance, the entry's link action and its toast.
constexpr std::array<TutorialStep, TutorialStep::kCount> kSteps{{
    {"start", kEntry, &Link::Action_Step01, {}},
    {"need_water", kEntry, &Link::Action_Step02, {Kind::Tutorial, "튜토리얼_STEP 5"}},
    {"select_stream", kEntry, &Link::Action_Step03, {}},
    {"map_info", kEntry, &Link::Action_Step04, {}},
    {"first_battle", kIndex, &Link::Action_Step05, {}},
    {"battle_clear", kIndex, nullptr, {}},
    {"need_food", kEntry, nullptr, {}},
    {"select_farm", kEntry, &Link::Action_Step08, {}},
    {"farm_info", kEntry, &Link::Action_Step09, {}},
    {"second_battle", kIndex, &Link::Action_Step10, {}},
    {"second_clear", kIndex, nullptr, {}},
    {"help_event", kEntry, nullptr, {}},
    {"rescue_mission", kEntry, &Link::Action_Step13, {Kind::FourSeconds, "튜토리얼_STEP 29"}},
    {"rescue_info", kEntry, &Link::Action_Step14, {}},
    {"third_battle", kIndex, &Link::Action_Step15, {}},
    {"third_clear", kIndex, nullptr, {}},
    {"need_material", kEntry, nullptr, {}},
    {"select_alley", kEntry, &Link::Action_Step18, {}},
    {"alley_info", kEntry, &Link::Action_Step19, {}},
    {"fourth_battle", kIndex, &Link::Action_Step20, {}},
    {"fourth_clear", kEntry, nullptr, {}},
    {"water_tank", kEntry, &Link::Action_Step22, {}},
    {"water_upgrade", kEntry, &Link::Action_Step23, {}},
    {"food_storage", kEntry, &Link::Action_Step24, {Kind::Timed, "튜토리얼_STEP 23"}},
    {"food_upgrade", kEntry, &Link::Action_Step25, {}},
    {"fence", kEntry, &Link::Action_Step26, {Kind::Timed, "튜토리얼_STEP 25"}},
    {"fence_upgrade", kEntry, &Link::Action_Step27, {}},
    {"guide_complete", kIndex, &Link::Action_Step28, {}},
    {"survivor_unlock", kIndex, nullptr, {}},
    {"book_unlock", kIndex, nullptr, {}},
    {"review", Advance::IndexAndStore, nullptr, {}},
    {"store_unlock", kIndex, nullptr, {}},
    {"product_promo", kIndex, nullptr, {}},
    {"friend_unlock", kIndex, nullptr, {}},
    {"arcade_unlock", kIndex, nullptr, {}},
    {"dispatch_unlock", kIndex, nullptr, {}},
}};

// The blocks of the guided part by their last index: a lobby entry inside one starts it again from its
// first step, so an interrupted sortie or upgrade is repeated from the lobby.
struct Block {
    // Inclusive: index 5 still belongs to the first block.
    int32_t last;
    int32_t start;
};
// Kept in ascending order, because the search takes the first block whose last index is not below
// the one asked for. Each start is one more than the previous last, so 0 to 26 is covered without
// gaps.
constexpr std::array<Block, 7> kBlocks{{{5, 0}, {10, 6}, {15, 11}, {20, 16}, {22, 21}, {24, 23}, {26, 25}}};

}  // namespace

// The range test comes before the cast, since a negative number would turn into a huge position.
// The pointer refers to the constant table, so it stays valid and the caller does not own it.
const TutorialStep* TutorialStep::Of(int32_t index) {
    if (index < 0 || index >= kCount) {
        return nullptr;
    }
    return &kSteps[static_cast<std::size_t>(index)];
}

// Index 13 passes over the blocks ending at 5 and 10, stops at 15 and gives 11. A negative index
// falls into the first block and gives 0.
std::optional<int32_t> TutorialStep::BlockStart(int32_t index) {
    for (const Block& block : kBlocks) {
        if (index <= block.last) {
            return block.start;
        }
    }
    // Reached from index 27 on.
    return std::nullopt;
}
