#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace platform {

class GameObject;

// The children of an object or the root objects of a scene, which it owns, in sibling order.
//
// Taking an object out costs the same however many siblings it has: each object knows its slot, the
// slot is emptied, and the list closes up on its next read. A frame that frees a whole wave of siblings
// so pays for one pass over them, not one per object.
class SiblingList {
public:
    using Owned = std::unique_ptr<GameObject>;
    using const_iterator = std::vector<Owned>::const_iterator;

    SiblingList();
    ~SiblingList();
    SiblingList(const SiblingList&) = delete;
    SiblingList& operator=(const SiblingList&) = delete;

    std::size_t size() const { return slots_.size() - gaps_; }
    bool empty() const { return size() == 0; }
    // Throws std::out_of_range for an index past the end.
    GameObject& at(std::size_t index) const;
    // The object's place among its siblings (0 when it is not in the list).
    std::size_t IndexOf(const GameObject& object) const;

    const_iterator begin() const;
    const_iterator end() const;

    void PushBack(Owned object);
    // At `index` (at most size()); later siblings move up one place.
    void Insert(std::size_t index, Owned object);
    // The object, out of the list; null when it is not in it.
    Owned Take(GameObject& object);
    void Clear();

private:
    void CloseUp() const;
    void NumberFrom(std::size_t index) const;

    mutable std::vector<Owned> slots_;
    mutable std::size_t gaps_ = 0;
};

}  // namespace platform
