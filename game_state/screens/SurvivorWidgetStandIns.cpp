/*
 * Fills in the survivor card and figure templates with components whose methods do nothing.
 * Register hands the registry one builder per template key, and each builder adds a blank
 * component to the root it is given, so callers of either interface still find an object that
 * answers them.
 */
#include "game_state/screens/SurvivorWidgetStandIns.h"

#include <string>

#include "game_state/screens/ICtrPlayerCard.h"
#include "game_state/screens/ICtrPlayerUI.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/TemplateRegistry.h"

namespace {

class BlankPlayerCard final : public platform::Behaviour, public ICtrPlayerCard {
public:
    void SetPlayerData(PlayerInfo& /*info*/) override {}
};

class BlankPlayerUI final : public platform::Behaviour, public ICtrPlayerUI {
public:
    void SetPlaySkin(int32_t /*id*/) override {}
    void SetPlaySkin_Random() override {}
};

}  // namespace

void SurvivorWidgetStandIns::Register(platform::TemplateRegistry& templates) {
    // The lambda captures nothing, so the registry can keep it and run it long after Register has
    // returned.
    templates.RegisterMissing(std::string(ICtrPlayerCard::kTemplate),
                              [](platform::GameObject& root) { root.AddComponent<BlankPlayerCard>(); });
    templates.RegisterMissing(std::string(ICtrPlayerUI::kTemplate),
                              [](platform::GameObject& root) { root.AddComponent<BlankPlayerUI>(); });
}
