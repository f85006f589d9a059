#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "tests/support/EngineFixture.h"
#include "title_lobby/ui/PopupAnimation.h"
#include "title_lobby/ui/PopupBase.h"
#include "title_lobby/ui/PopupDailyQuest.h"
#include "title_lobby/ui/PopupManager.h"

namespace campz::test {

// How a test template animates.
struct PopupPanelSpec {
    bool isScale = false;
    bool isFade = false;
    Manager::Popup::PanelMoveType move = Manager::Popup::PanelMoveType::None;
    bool isBounce = false;
    bool closeButton = true;
    platform::Vector2 anchored{30.f, 40.f};
    platform::Vector2 size{400.f, 300.f};
};

// An engine with the game's popup manager and the two popup templates under "_UI/Popup/": "PopupMail"
// (a UI popup; with mailPanel set, with a panel "Panel" and its "Close" button that its animation drives)
// and "PopupDetail" (a System popup without animation).
class PopupStackFixture : public EngineFixture {
protected:
    PopupStackFixture() {
        engine().templates().Register("_UI/Popup/PopupMail", [this](platform::GameObject& root) {
            root.AddComponent<platform::Canvas>();
            if (mailPanel) {
                AddAnimation(root, *mailPanel);
            }
            root.AddComponent<Manager::Popup::PopupBase>();
        });
        engine().templates().Register("_UI/Popup/PopupDetail", [](platform::GameObject& root) {
            root.AddComponent<platform::Canvas>();
            root.AddComponent<Manager::Popup::PopupDailyQuest>().PopupSameType =
                Manager::Popup::PopupSameType::System;
        });
        engine().Step();  // so that frames have their normal length from here on
    }

    Manager::Popup::PopupManager& manager() { return *Manager::Popup::PopupManager::Instance(); }

    // A popup made and filed as the manager's GetPopup and CreatePopup do it, of the kind given, under a
    // label for the test.
    Manager::Popup::PopupBase& File(const std::string& label, Manager::Popup::PopupSameType kind, bool isShow,
                                    bool isQueue,
                                    Manager::Popup::PopupType type = Manager::Popup::PopupType::PopupMail,
                                    bool moveToClose = false) {
        Manager::Popup::PopupBase* popup = manager().GetPopup(type);
        popup->gameObject().name(label);
        popup->PopupType = type;
        popup->PopupSameType = kind;
        popup->isMoveToClose = moveToClose;
        return manager().CreatePopup(*popup, isShow, isQueue);
    }

    static std::vector<std::string> Labels(const Manager::Popup::PopupList& list) {
        std::vector<std::string> labels;
        for (const platform::Ref<Manager::Popup::PopupBase>& popup : list) {
            labels.push_back(popup ? popup->gameObject().name() : "<gone>");
        }
        return labels;
    }

    std::optional<PopupPanelSpec> mailPanel;

private:
    static void AddAnimation(platform::GameObject& root, const PopupPanelSpec& spec) {
        auto& animation = root.AddComponent<Manager::Popup::PopupAnimation>();
        platform::GameObject& panel = platform::GameObject::Create("Panel", &root);
        panel.transform().anchoredPosition(spec.anchored);
        panel.transform().sizeDelta(spec.size);
        animation.rect = panel;
        if (spec.closeButton) {
            animation.rectCloseButton = platform::GameObject::Create("Close", &panel);
        }
        animation.isScale = spec.isScale;
        animation.isFade = spec.isFade;
        animation.panelMoveType = spec.move;
        animation.isBounce = spec.isBounce;
    }
};

}  // namespace campz::test
