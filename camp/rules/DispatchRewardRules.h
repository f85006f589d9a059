#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "battle/result/MapRewardItemData.h"

class DispatchItemInfo;
class World;

// The arithmetic of a finished mission's result, single precision where the result's values are: the
// loot balance, the experience, the number of loot pieces, one piece's amount after the find, parts and
// vehicle bonuses and the balance, the loot roll itself and the infection test.
class DispatchRewardRules {
public:
    // The piece-count draw runs 1 up to but not 1000; below 200 brings five pieces, else two.
    static constexpr int32_t kPieceDrawMin = 1;
    static constexpr int32_t kPieceDrawEnd = 1000;
    static constexpr int32_t kFivePiecesBelow = 200;
    static constexpr int32_t kManyPieces = 5;
    static constexpr int32_t kFewPieces = 2;
    // The infection draw runs 0 up to but not 10000 and infects below the mission's chance.
    static constexpr int32_t kInfectionDrawEnd = 10000;
    // Draws that find no candidate (or a skipped serum) are drawn again at most this often per piece.
    static constexpr int32_t kMaxDraws = 1000;

    // What the loot amounts grow by: the search levels, the group's parts rate and the vehicle.
    struct Bonuses {
        int32_t levelFindFood = 0;
        int32_t levelFindWater = 0;
        int32_t levelFindWood = 0;
        int32_t levelFindParts = 0;
        int32_t addPartsRate = 0;
        int32_t levelCar = 0;
        int32_t addResourceRate = 0;

        static Bonuses Of(World& world);
    };

    // The loot balance before the place's add for difficulties 1-7; none for any other difficulty.
    static std::optional<float> DifficultyLootBalance(int32_t difficulty);
    // The difficulty's loot balance (the previous one for a difficulty outside 1-7) plus the place's add.
    static float LootBalance(const DispatchItemInfo& mission, float previous);
    // originMinutes x 0.5 x (1 + addRateExp x 0.01), cut to a whole number.
    static int32_t Experience(int32_t originMinutes, int32_t addRateExp);
    static int32_t PieceCount(int32_t draw);
    // The drawn amount of an item after the find bonus (food, water, wood, parts), the group's parts
    // rate, the vehicle bonus and the loot balance, each step cut to a whole number; at least 1.
    static int32_t PieceAmount(int32_t itemID, int32_t drawn, const Bonuses& bonuses, float lootBalance);
    // Rolls `pieces` pieces from the candidates, in roll order. Without a drawable candidate (an unknown
    // map, or only serum while serum is skipped) it rolls nothing; a piece whose draws find nothing
    // kMaxDraws times is left out, with a logged error.
    static std::vector<MapRewardItemData> RollLoot(const std::vector<MapRewardItemData>& candidates,
                                                   int32_t pieces, bool skipSerum, const Bonuses& bonuses,
                                                   float lootBalance);
    static bool Infected(int32_t draw, int32_t rateInfection) { return draw < rateInfection; }

private:
    static std::optional<MapRewardItemData> RollPiece(const std::vector<MapRewardItemData>& candidates,
                                                      bool skipSerum);
};
