#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "camp/recruit/PanelPlayerSearch_Item.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"

namespace camp {

// The hire list: a row of cards, every one but the last hired for caps and the last for bullets. It shows
// the recruiting search's stored candidates, or, with none stored, a free roll of its own that is not
// stored, so opening it again after a roll rolls again. A new roll costs 100 bullets. Every way out
// removes the list.
class PanelPlayerSearch final : public platform::Behaviour {
public:
    static constexpr std::string_view kTemplate = "Panels/Panel_player_search";
    static constexpr int32_t kChangePrice = 100;
    static constexpr int32_t kBulletStoreTab = 3;
    static constexpr float kBlinkSeconds = 0.1f;

    std::vector<platform::Ref<PanelPlayerSearch_Item>> searchPlayers;
    platform::Ref<platform::Text> textBulletCount;
    platform::Ref<platform::Text> textCapCount;

    void SetData();
    void ChangePlayerList();
    void ClickChangeList();
    void ClickBulletStore();
    void ClosePanel();
    void UpdateResourceInfo();
    // A hire of the stored candidate at index: later cards point one place lower.
    void ShiftAfter(int32_t index);

protected:
    void Start() override;

private:
    void Blink();
    void Leave();
};

}  // namespace camp
