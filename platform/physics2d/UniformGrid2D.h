#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/physics2d/Aabb2D.h"

namespace platform {

// A broad phase over a set of boxes: a uniform grid, hashed so that only the cells in use cost
// anything, built afresh for each set. Finding the boxes that meet one box looks only at the cells it
// covers, so the work grows with the boxes and the overlaps they form, however the boxes are strung out
// (a sweep along one axis compares every pair that shares a range on that axis).
//
// The cell side is the median box size, so most boxes cover a few cells. A box far bigger than that,
// or one that is not finite, is kept aside and compared with every other box.
class UniformGrid2D {
public:
    // Sorts the boxes into cells; indices below are positions in `boxes`, which the grid reads until
    // the next Build, so they must stay in place meanwhile.
    void Build(std::span<const Aabb2D> boxes);

    // The boxes after `index` whose boxes overlap its box (edges count), in ascending order. The span
    // lives until the next call.
    std::span<const std::uint32_t> OverlapsAfter(std::uint32_t index);

    float cellSize() const { return cellSize_; }

private:
    // The cells a box covers, inclusive; a box kept aside has none (x1 < x0).
    struct CellRange {
        std::int32_t x0 = 0;
        std::int32_t y0 = 0;
        std::int32_t x1 = -1;
        std::int32_t y1 = -1;
    };

    float ChooseCellSize(std::span<const Aabb2D> boxes);
    std::int32_t CellCoordinate(float value) const;
    std::uint32_t CellOf(std::int32_t x, std::int32_t y);
    void AddOverlap(std::uint32_t index, std::uint32_t other);

    float cellSize_ = 1.f;
    float inverseCellSize_ = 1.f;
    std::span<const Aabb2D> boxes_;
    std::vector<CellRange> ranges_;
    std::vector<std::uint32_t> asideBoxes_;  // ascending
    // Open-addressing table from a cell's packed coordinates to its number among the cells in use.
    std::vector<std::uint64_t> slotKeys_;
    std::vector<std::uint32_t> slotCells_;
    int slotShift_ = 60;
    std::uint32_t cellCount_ = 0;
    // Each box's covered cells, boxes in order: box i's are boxCells_[firstBoxCell_[i] .. [i + 1]).
    std::vector<std::uint32_t> boxCells_;
    std::vector<std::uint32_t> firstBoxCell_;
    // Each cell's boxes, ascending: cell c's are members_[firstMember_[c] .. [c + 1]).
    std::vector<std::uint32_t> members_;
    std::vector<std::uint32_t> firstMember_;
    // The query that last met each box, so that a box met in several cells is reported once.
    std::vector<std::uint32_t> lastQuery_;
    std::uint32_t query_ = 0;
    std::vector<std::uint32_t> found_;
    // Scratch space kept between builds.
    std::vector<float> sizes_;
    std::vector<std::uint32_t> nextMember_;
};

}  // namespace platform
