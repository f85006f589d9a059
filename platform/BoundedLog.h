#pragma once

#include <cstddef>
#include <deque>
#include <utility>

namespace platform {

// The most recent entries of a record that tests read (calls made, sounds played). It keeps at most
// `capacity` entries and drops the oldest beyond that, so a long run never grows it without end.
template <class T>
class BoundedLog {
public:
    static constexpr std::size_t kDefaultCapacity = 1024;

    explicit BoundedLog(std::size_t capacity = kDefaultCapacity) : capacity_(capacity == 0 ? 1 : capacity) {}

    void Add(T entry) {
        if (entries_.size() == capacity_) {
            entries_.pop_front();
            ++dropped_;
        }
        entries_.push_back(std::move(entry));
    }
    void Clear() {
        entries_.clear();
        dropped_ = 0;
    }

    const std::deque<T>& entries() const { return entries_; }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    // How many entries fell off the front since the last Clear.
    std::size_t dropped() const { return dropped_; }

private:
    std::size_t capacity_;
    std::deque<T> entries_;
    std::size_t dropped_ = 0;
};

}  // namespace platform
