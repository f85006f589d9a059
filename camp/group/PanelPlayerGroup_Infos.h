#pragma once

#include <cstdint>
#include <vector>

#include "camp/group/PanelPlayerGroup_Contents.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"

// The group panel's tab block: the tab buttons and their contents, matched by position; one tab shows at
// a time.
class PanelPlayerGroup_Infos : public platform::Behaviour {
public:
    std::vector<platform::Ref<platform::Button>> tabButtons;
    std::vector<platform::Ref<PanelPlayerGroup_Contents>> contents;

    void ClickTab(int32_t index);
    void SetContent(int32_t index);

protected:
    // The first showing binds the buttons, fills every tab and shows the first.
    void Start() override;
};
