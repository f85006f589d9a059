/*
 * Fills the book tab with pages and keeps them in order. The first successful enabling
 * instantiates a page per table row, and later ones only refresh those pages; both end by sorting
 * them. Card clicks come back from the pages and open the shared survivor sheet.
 */
#include "camp/book/CtrBookList.h"

#include "camp/book/PanelBook_Item.h"
#include "camp/book/PanelBook_PlayerInfo.h"
#include "camp/rules/BookRules.h"
#include "platform/Log.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"
#include "tables/playerbook_table.h"

namespace camp {

void CtrBookList::OnEnable() {
    if (bInitData) {
        RefleshData();
    } else {
        SetData();
    }
}

void CtrBookList::SetData() {
    items.clear();
    platform::GameObject* content = tfContent.get();
    // Leaving before bInitData is set means the next enabling tries to fill the list again.
    if (content == nullptr) {
        platform::Log::Warning("[Book] the page list has no content to fill");
        return;
    }
    // The row is taken by reference because the page keeps its address; a copy local to the loop
    // would leave that pointer dangling.
    for (const playerbook_tableRow& row : playerbook_table::Instance().Rows) {
        platform::GameObject* object = platform::Object::Instantiate(objPrefab.path, content);
        PanelBook_Item* item = object != nullptr ? object->GetComponent<PanelBook_Item>() : nullptr;
        if (item == nullptr) {
            platform::Log::Warning("[Book] the page template \"" + objPrefab.path + "\" makes no page");
            return;
        }
        platform::Transform& place = object->transform();
        place.localPosition(platform::Vector3::zero());
        place.localScale(platform::Vector3::one());
        place.localEulerZ(0.f);
        place.localEulerY(0.f);
        item->ctrBookList = *this;
        item->SetData(row);
        items.emplace_back(*item);
    }
    SortBookItem();
    bInitData = true;
}

void CtrBookList::RefleshData() {
    for (const platform::Ref<PanelBook_Item>& item : items) {
        if (PanelBook_Item* live = item.get()) {
            live->RefleshData();
        }
    }
    SortBookItem();
}

// Moving the groups to the end one after another leaves group 0 first and keeps the order of items
// within a group. With A in group 2, B in group 0 and C in group 2, the children go from A B C to
// A C B, then C B A, then B A C.
void CtrBookList::SortBookItem() {
    for (int32_t group = 0; group < BookRules::kSortGroups; ++group) {
        for (const platform::Ref<PanelBook_Item>& item : items) {
            PanelBook_Item* live = item.get();
            if (live != nullptr && BookRules::SortGroup(live->state, live->playerCount) == group) {
                live->gameObject().SetAsLastSibling();
            }
        }
    }
}

void CtrBookList::ClickPlayerCard(int32_t id) {
    PanelBook_PlayerInfo* sheet = ctrPlayerInfo.get();
    // An empty place on a page carries kNoSurvivor, so a click there opens nothing.
    if (sheet == nullptr || id == BookRules::kNoSurvivor) {
        return;
    }
    sheet->gameObject().SetActive(true);
    sheet->SetData(id);
}

}  // namespace camp
