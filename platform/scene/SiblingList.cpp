/*
 * Stores owned siblings in a vector and notes each one's position in its siblingSlot_. Take
 * empties a slot and counts it in gaps_; indexed access, iteration and Insert first call CloseUp,
 * which removes the empty slots and renumbers what follows.
 */
#include "platform/scene/SiblingList.h"

#include <algorithm>
#include <stdexcept>

#include "platform/scene/GameObject.h"

namespace platform {

SiblingList::SiblingList() = default;

SiblingList::~SiblingList() = default;

GameObject& SiblingList::at(std::size_t index) const {
    CloseUp();
    return *slots_.at(index);
}

std::size_t SiblingList::IndexOf(const GameObject& object) const {
    CloseUp();
    const std::size_t slot = object.siblingSlot_;
    // A slot number may be stale or belong to another list, so the pointer found there decides.
    return slot < slots_.size() && slots_[slot].get() == &object ? slot : 0;
}

SiblingList::const_iterator SiblingList::begin() const {
    CloseUp();
    return slots_.begin();
}

SiblingList::const_iterator SiblingList::end() const {
    CloseUp();
    return slots_.end();
}

void SiblingList::PushBack(Owned object) {
    // Counts empty slots too, to match the real vector position; the next close-up corrects it.
    object->siblingSlot_ = slots_.size();
    slots_.push_back(std::move(object));
}

void SiblingList::Insert(std::size_t index, Owned object) {
    CloseUp();
    index = std::min(index, slots_.size());
    slots_.insert(slots_.begin() + static_cast<std::ptrdiff_t>(index), std::move(object));
    NumberFrom(index);
}

SiblingList::Owned SiblingList::Take(GameObject& object) {
    const std::size_t slot = object.siblingSlot_;
    if (slot >= slots_.size() || slots_[slot].get() != &object) {
        return nullptr;
    }
    ++gaps_;
    // The move leaves a null pointer behind, which is what CloseUp searches for.
    return std::move(slots_[slot]);
}

void SiblingList::Clear() {
    slots_.clear();
    gaps_ = 0;
}

void SiblingList::CloseUp() const {
    if (gaps_ == 0) {
        return;
    }
    // With slots A, null, C, null, E the first gap is 1: C moves to 1, E to 2, and numbering
    // restarts at 1, since A has not moved.
    const auto firstGap = std::find(slots_.begin(), slots_.end(), nullptr);
    const auto index = static_cast<std::size_t>(firstGap - slots_.begin());
    slots_.erase(std::remove(firstGap, slots_.end(), nullptr), slots_.end());
    gaps_ = 0;
    NumberFrom(index);
}

void SiblingList::NumberFrom(std::size_t index) const {
    for (std::size_t i = index; i < slots_.size(); ++i) {
        slots_[i]->siblingSlot_ = i;
    }
}

}  // namespace platform
