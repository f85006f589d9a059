/*
 * Finds which boxes overlap by sorting them into hashed square cells and comparing only those that
 * share a cell. Build must run first: it picks the cell size, gives each box its cell range,
 * numbers the cells in use, then lists each cell's boxes in one flat array. OverlapsAfter walks
 * the cells of one box and looks only at higher indices, so each pair is reported once, from its
 * lower index. Boxes kept aside are in no cell and are compared directly.
 */
#include "platform/physics2d/UniformGrid2D.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace platform {

namespace {

// Beyond this many covered cells a box is kept aside: it would cost more in cells than in comparisons.
constexpr std::int64_t kMaxCellsPerBox = 32;
// Cell coordinates stay well inside 32 bits; boxes beyond share the edge cells, which keeps every
// overlap (the mapping from a coordinate to its cell never decreases).
constexpr double kCoordinateLimit = 1 << 30;
// Marks a free slot. The key cannot do so, since cell (0, 0) packs to 0.
constexpr std::uint32_t kNoCell = UINT32_MAX;

bool IsFinite(const Aabb2D& box) {
    return std::isfinite(box.min.x) && std::isfinite(box.min.y) && std::isfinite(box.max.x) &&
           std::isfinite(box.max.y);
}

// The casts to unsigned stop a negative y from spreading its sign bits over x: (1, -1) packs to
// 0x00000001FFFFFFFF.
std::uint64_t PackCell(std::int32_t x, std::int32_t y) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32) | static_cast<std::uint32_t>(y);
}

}  // namespace

float UniformGrid2D::ChooseCellSize(std::span<const Aabb2D> boxes) {
    std::vector<float>& sizes = sizes_;
    sizes.clear();
    for (const Aabb2D& box : boxes) {
        if (IsFinite(box)) {
            const Vector2 size = box.size();
            sizes.push_back(std::max(size.x, size.y));
        }
    }
    if (sizes.empty()) {
        return 1.f;
    }
    // For an even count this is the upper median: sizes 1, 2, 3, 10 give 3.
    const auto middle = sizes.begin() + static_cast<std::ptrdiff_t>(sizes.size() / 2);
    std::nth_element(sizes.begin(), middle, sizes.end());
    // Points and slivers still need cells of some size.
    return *middle > 0.f && std::isfinite(*middle) ? *middle : 1.f;
}

std::int32_t UniformGrid2D::CellCoordinate(float value) const {
    // Floor, not truncation, so at cell size 1 the value -0.5 falls in cell -1 instead of sharing
    // cell 0.
    const double cell = std::floor(static_cast<double>(value) * inverseCellSize_);
    return static_cast<std::int32_t>(std::clamp(cell, -kCoordinateLimit, kCoordinateLimit));
}

// Finds the cell's number or gives it the next one, probing slot by slot. The search ends because
// Build leaves at least half the slots free.
std::uint32_t UniformGrid2D::CellOf(std::int32_t x, std::int32_t y) {
    const std::uint64_t key = PackCell(x, y);
    const std::size_t mask = slotKeys_.size() - 1;
    // Fibonacci hashing: the product's top bits pick the slot.
    for (std::size_t slot = static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ULL) >> slotShift_);;
         slot = (slot + 1) & mask) {
        if (slotCells_[slot] == kNoCell) {
            slotKeys_[slot] = key;
            slotCells_[slot] = cellCount_++;
            return slotCells_[slot];
        }
        if (slotKeys_[slot] == key) {
            return slotCells_[slot];
        }
    }
}

void UniformGrid2D::Build(std::span<const Aabb2D> boxes) {
    const auto count = static_cast<std::uint32_t>(boxes.size());
    boxes_ = boxes;
    cellSize_ = ChooseCellSize(boxes);
    inverseCellSize_ = 1.f / cellSize_;

    ranges_.assign(count, CellRange{});
    asideBoxes_.clear();
    std::size_t coveredCells = 0;
    for (std::uint32_t i = 0; i < count; ++i) {
        const Aabb2D& box = boxes_[i];
        if (!IsFinite(box)) {
            asideBoxes_.push_back(i);
            continue;
        }
        const CellRange range{CellCoordinate(box.min.x), CellCoordinate(box.min.y), CellCoordinate(box.max.x),
                              CellCoordinate(box.max.y)};
        // Counted in 64 bits, since the widest ranges would overflow 32.
        const std::int64_t cells = (static_cast<std::int64_t>(range.x1) - range.x0 + 1) *
                                   (static_cast<std::int64_t>(range.y1) - range.y0 + 1);
        // A 4 by 8 range, 32 cells, still goes in the grid; 6 by 6 is kept aside. Its range stays
        // empty, so the loops below add no cells for it.
        if (cells > kMaxCellsPerBox) {
            asideBoxes_.push_back(i);
            continue;
        }
        ranges_[i] = range;
        coveredCells += static_cast<std::size_t>(cells);
    }

    // At most half the slots in use keeps the probes short.
    const std::size_t slots = std::bit_ceil(std::max<std::size_t>(2 * coveredCells, 16));
    slotKeys_.assign(slots, 0);
    // Keeps as many top bits as the slot number needs: 40 covered cells give 128 slots and a shift
    // of 57. The minimum of 16 slots holds the shift at 60 or less.
    slotShift_ = 64 - std::countr_zero(slots);
    slotCells_.assign(slotKeys_.size(), kNoCell);
    cellCount_ = 0;
    boxCells_.clear();
    firstBoxCell_.assign(count + 1, 0);
    for (std::uint32_t i = 0; i < count; ++i) {
        firstBoxCell_[i] = static_cast<std::uint32_t>(boxCells_.size());
        const CellRange& range = ranges_[i];
        for (std::int32_t y = range.y0; y <= range.y1; ++y) {
            for (std::int32_t x = range.x0; x <= range.x1; ++x) {
                boxCells_.push_back(CellOf(x, y));
            }
        }
    }
    firstBoxCell_[count] = static_cast<std::uint32_t>(boxCells_.size());

    // Each cell's boxes, by a counting sort: boxes go in in ascending order.
    firstMember_.assign(cellCount_ + 1, 0);
    // Counts sit one place up so that the running sum turns them into starts: cells with 2, 1 and
    // 3 boxes give 0, 2, 1, 3 and then 0, 2, 3, 6.
    for (const std::uint32_t cell : boxCells_) {
        ++firstMember_[cell + 1];
    }
    for (std::uint32_t c = 0; c < cellCount_; ++c) {
        firstMember_[c + 1] += firstMember_[c];
    }
    members_.resize(boxCells_.size());
    std::vector<std::uint32_t>& next = nextMember_;
    // A moving copy of the starts, so that firstMember_ survives the filling.
    next.assign(firstMember_.begin(), firstMember_.end() - 1);
    for (std::uint32_t i = 0; i < count; ++i) {
        for (std::uint32_t k = firstBoxCell_[i]; k < firstBoxCell_[i + 1]; ++k) {
            members_[next[boxCells_[k]]++] = i;
        }
    }

    // Queries are numbered from 1, so 0 means not met yet.
    lastQuery_.assign(count, 0);
    query_ = 0;
}

void UniformGrid2D::AddOverlap(std::uint32_t index, std::uint32_t other) {
    if (lastQuery_[other] != query_) {
        // Marked before the test, so a box that fails it is not tested again in another cell.
        lastQuery_[other] = query_;
        if (boxes_[index].Overlaps(boxes_[other])) {
            found_.push_back(other);
        }
    }
}

std::span<const std::uint32_t> UniformGrid2D::OverlapsAfter(std::uint32_t index) {
    found_.clear();
    if (index >= boxes_.size()) {
        return found_;
    }
    ++query_;
    const auto count = static_cast<std::uint32_t>(boxes_.size());
    // A box kept aside has no cells to walk, so it meets every later box; these come in ascending
    // order without sorting.
    if (const CellRange& range = ranges_[index]; range.x1 < range.x0) {
        for (std::uint32_t other = index + 1; other < count; ++other) {
            AddOverlap(index, other);
        }
        return found_;
    }
    for (std::uint32_t k = firstBoxCell_[index]; k < firstBoxCell_[index + 1]; ++k) {
        const std::uint32_t cell = boxCells_[k];
        const auto begin = members_.begin() + firstMember_[cell];
        const auto end = members_.begin() + firstMember_[cell + 1];
        // Members ascend, so this skips the box itself and all earlier ones.
        for (auto it = std::upper_bound(begin, end, index); it != end; ++it) {
            AddOverlap(index, *it);
        }
    }
    for (auto it = std::upper_bound(asideBoxes_.begin(), asideBoxes_.end(), index); it != asideBoxes_.end();
         ++it) {
        AddOverlap(index, *it);
    }
    // Walking cell by cell mixes the order, and the aside boxes come last.
    std::sort(found_.begin(), found_.end());
    return found_;
}

}  // namespace platform
