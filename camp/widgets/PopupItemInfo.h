#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Sprite.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/LocalizedText.h"
#include "platform/ui/Text.h"

// A popup with one item's picture, name and description; a battle item's description carries its effect
// at the item's upgrade level. Buttons of the layout call it. It starts shrunk and clear, grows in when
// shown (and joins the back-key list) and is reset at once whenever it is hidden.
class PopupItemInfo : public platform::Behaviour {
public:
    static constexpr float kShowSeconds = 0.15f;
    static constexpr std::string_view kPicturePrefix = "Resource_item_";
    static constexpr std::string_view kDescriptionSuffix = " 설명";

    platform::Ref<platform::Text> textItemname;
    platform::Ref<platform::LocalizedText> textinfo;
    platform::Ref<platform::Image> blackDim;
    platform::Ref<platform::Image> imageItem;
    std::vector<platform::Sprite> spriteItem;
    platform::Ref<platform::GameObject> popup;

    // The name's translation, and the description term (the name term followed by " 설명").
    void SetText(const std::string& myterm);
    void ShowInfo(int32_t itemid);
    void HideInfo();
    static std::optional<platform::Sprite> GetSprite(const std::vector<platform::Sprite>& sprites,
                                                     std::string_view name);

protected:
    void Awake() override;
    // Hidden by other means (the back key), it is reset too, so the next showing grows in again.
    void OnDisable() override;

private:
    void Reset();
};
