#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/TemplateRef.h"

namespace camp {

class PanelBook_Item;
class PanelBook_PlayerInfo;

// The book tab's list of pages: an entry per page of the book table, made at the tab's first showing and
// refreshed at each later one, ordered claimable first, then cooling, then the incomplete pages by how many
// of their survivors are held (3 down to 0), each group in page order.
class CtrBookList : public platform::Behaviour {
public:
    platform::Ref<platform::GameObject> tfContent;
    platform::TemplateRef objPrefab;
    platform::Ref<PanelBook_PlayerInfo> ctrPlayerInfo;
    std::vector<platform::Ref<PanelBook_Item>> items;
    bool bInitData = false;

    void SetData();
    void RefleshData();
    // Moves each group in turn to the end of the content's children.
    void SortBookItem();
    // Opens the survivor sheet on a survivor table id.
    void ClickPlayerCard(int32_t id);

protected:
    void OnEnable() override;
};

}  // namespace camp
