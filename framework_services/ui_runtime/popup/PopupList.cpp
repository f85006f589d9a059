/*
 * Keeps popups in joining order through weak references. Add and Remove erase dead entries first,
 * while the const look-ups only step over them, so entries_ can hold more than Count reports.
 * First, Last, FirstOf and LastOf share FirstLive, run forwards for the oldest match and backwards
 * for the newest.
 */
#include "framework_services/ui_runtime/popup/PopupList.h"

#include <algorithm>
#include <iterator>

#include "framework_services/ui_runtime/popup/PopupBase.h"

namespace OrvaneAsset {

// Duplicates are not checked for: a popup added twice counts twice, and one Remove takes out only
// its earlier entry.
void PopupList::Add(PopupBase& popup) {
    DropDead();
    entries_.emplace_back(popup);
}

bool PopupList::Remove(const PopupBase& popup) {
    DropDead();
    const auto found =
        std::find_if(entries_.begin(), entries_.end(),
                     [&popup](const platform::Ref<PopupBase>& e) { return e.get() == &popup; });
    if (found == entries_.end()) {
        return false;
    }
    entries_.erase(found);
    return true;
}

bool PopupList::Contains(const PopupBase& popup) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&popup](const platform::Ref<PopupBase>& e) { return e.get() == &popup; });
}

std::size_t PopupList::Count() const {
    return static_cast<std::size_t>(std::count_if(
        entries_.begin(), entries_.end(), [](const platform::Ref<PopupBase>& e) { return e.alive(); }));
}

namespace {

// The first live popup in [begin, end) that the test accepts.
template <class It, class Accepts>
PopupBase* FirstLive(It begin, It end, Accepts accepts) {
    for (It it = begin; it != end; ++it) {
        PopupBase* popup = it->get();
        if (popup != nullptr && accepts(*popup)) {
            return popup;
        }
    }
    return nullptr;
}

bool AnyPopup(const PopupBase& /*popup*/) {
    return true;
}

// The test keeps a reference to popupType, so it must not outlive the caller's argument; FirstOf
// and LastOf use it up within one call.
auto OfType(const PopupType& popupType) {
    return [&popupType](const PopupBase& popup) { return popup.PopupType == popupType; };
}

}  // namespace

PopupBase* PopupList::First() const {
    return FirstLive(entries_.begin(), entries_.end(), AnyPopup);
}

PopupBase* PopupList::Last() const {
    return FirstLive(entries_.rbegin(), entries_.rend(), AnyPopup);
}

PopupBase* PopupList::FirstOf(const PopupType& popupType) const {
    return FirstLive(entries_.begin(), entries_.end(), OfType(popupType));
}

PopupBase* PopupList::LastOf(const PopupType& popupType) const {
    return FirstLive(entries_.rbegin(), entries_.rend(), OfType(popupType));
}

// Copies references, not raw pointers, so a popup destroyed during the caller's pass reads as null
// there.
std::vector<platform::Ref<PopupBase>> PopupList::Snapshot() const {
    std::vector<platform::Ref<PopupBase>> live;
    std::copy_if(entries_.begin(), entries_.end(), std::back_inserter(live),
                 [](const platform::Ref<PopupBase>& e) { return e.alive(); });
    return live;
}

void PopupList::DropDead() {
    std::erase_if(entries_, [](const platform::Ref<PopupBase>& e) { return !e.alive(); });
}

}  // namespace OrvaneAsset
