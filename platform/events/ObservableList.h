#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/events/Event.h"
#include "platform/events/Observable.h"

namespace platform {

// One item that joined an observable list, or left it, and where it stood.
template <class T>
struct CollectionChange {
    std::size_t Index = 0;
    T Value;
};

// A list of the main thread that reports its changes: each addition and each removal with the item and
// its index, and the count after either. Reports come after the change, so a handler sees the list as it
// now stands and may change it again. Not copyable or movable: subscribers hold on to it.
template <class T>
class ObservableList {
public:
    ObservableList() = default;
    ObservableList(const ObservableList&) = delete;
    ObservableList& operator=(const ObservableList&) = delete;

    std::size_t Count() const { return items_.size(); }
    bool Empty() const { return items_.empty(); }
    const T& operator[](std::size_t index) const { return items_.at(index); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }
    // The items as they stand now, for a pass that may change the list.
    std::vector<T> Snapshot() const { return items_; }

    void Add(T item) {
        items_.push_back(std::move(item));
        added_.Invoke({items_.size() - 1, items_.back()});
        CountChanged();
    }

    // Takes out the first item equal to the one given; false when there is none.
    bool Remove(const T& item) {
        for (std::size_t i = 0; i < items_.size(); ++i) {
            if (items_[i] == item) {
                RemoveAt(i);
                return true;
            }
        }
        return false;
    }

    // std::out_of_range past the end.
    void RemoveAt(std::size_t index) {
        if (index >= items_.size()) {
            throw std::out_of_range("index " + std::to_string(index) + " is past the end of the list");
        }
        T removed = std::move(items_[index]);
        items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
        removed_.Invoke({index, removed});
        CountChanged();
    }

    Observable<CollectionChange<T>> ObserveAdd() const { return Observable<CollectionChange<T>>::Of(added_); }
    Observable<CollectionChange<T>> ObserveRemove() const {
        return Observable<CollectionChange<T>>::Of(removed_);
    }
    Observable<std::int32_t> ObserveCountChanged() const {
        return Observable<std::int32_t>::Of(countChanged_);
    }

private:
    void CountChanged() { countChanged_.Invoke(static_cast<std::int32_t>(items_.size())); }

    std::vector<T> items_;
    mutable Event<const CollectionChange<T>&> added_;
    mutable Event<const CollectionChange<T>&> removed_;
    mutable Event<const std::int32_t&> countChanged_;
};

}  // namespace platform
