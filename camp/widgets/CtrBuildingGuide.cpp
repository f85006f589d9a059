/*
 * Turns a click on the guide's button into a sound and the help popup chosen by its button type.
 */
#include "camp/widgets/CtrBuildingGuide.h"

#include "game_state/resources/ResourcePool.h"
#include "game_state/sound/SoundManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"

void CtrBuildingGuide::Awake() {
    if (platform::Button* button = gameObject().GetComponent<platform::Button>()) {
        // Captures a checked reference instead of this, so a click arriving after the component is
        // gone does nothing.
        button->onClick.AddListener([self = platform::Ref<CtrBuildingGuide>(*this)] {
            if (CtrBuildingGuide* live = self.get()) {
                live->ClickInfo();
            }
        });
    }
}

void CtrBuildingGuide::ClickInfo() {
    const std::optional<std::string_view> help = HelpPopupTemplate(buttonType);
    if (!help.has_value()) {
        return;
    }
    SoundManager::Instance()->PlayEffect("common_btn_in");
    ResourcePool::Instantiate(*help, platform::Vector3{0.f, 0.f, 0.f}, 0.f);
}
