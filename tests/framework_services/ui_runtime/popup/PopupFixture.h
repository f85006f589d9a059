#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework_services/ui_runtime/popup/PopupAnimation.h"
#include "framework_services/ui_runtime/popup/PopupBase.h"
#include "framework_services/ui_runtime/popup/PopupManager.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "tests/support/EngineFixture.h"

namespace campz::test {

// A popup that lets tests see whether it is shown.
class TestPopup : public OrvaneAsset::PopupBase {
public:
    bool shown() const { return IsShow; }
};

// How a test template animates, when it does.
struct PanelSpec {
    bool isScale = false;
    bool isFade = false;
    OrvaneAsset::PanelMoveType move = OrvaneAsset::PanelMoveType::None;
    bool closeButton = false;
    platform::Vector2 anchored{30.f, 40.f};
    platform::Vector2 size{400.f, 300.f};
};

// An engine with the popup manager and templates under "_UI/Popup/", one per kind: "UiPopup",
// "SystemPopup", "IgnorePopup" and "QueuePopup", without animation.
class PopupFixture : public EngineFixture {
protected:
    PopupFixture() {
        RegisterPopup("UiPopup", OrvaneAsset::PopupSameType::UI);
        RegisterPopup("SystemPopup", OrvaneAsset::PopupSameType::System);
        RegisterPopup("IgnorePopup", OrvaneAsset::PopupSameType::Ignore);
        RegisterPopup("QueuePopup", OrvaneAsset::PopupSameType::Queue);
        engine().Step();  // so that frames have their normal length from here on
    }

    OrvaneAsset::PopupManager& manager() { return *OrvaneAsset::PopupManager::Instance(); }

    // A template of a popup of the kind, with a canvas; with a panel spec, a panel child "Panel" (and a
    // "Close" button under it) that its PopupAnimation drives.
    void RegisterPopup(const std::string& name, OrvaneAsset::PopupSameType kind, bool moveToClose = false,
                       const PanelSpec* panel = nullptr) {
        const std::optional<PanelSpec> spec = panel != nullptr ? std::optional(*panel) : std::nullopt;
        engine().templates().Register(
            std::string(OrvaneAsset::PopupManager::Path) + name,
            [kind, moveToClose, spec](platform::GameObject& root) {
                root.AddComponent<platform::Canvas>();
                auto& popup = root.AddComponent<TestPopup>();
                popup.PopupSameType = kind;
                popup.isMoveToClose = moveToClose;
                if (!spec) {
                    return;
                }
                auto& animation = root.AddComponent<OrvaneAsset::PopupAnimation>();
                platform::GameObject& panelObject = platform::GameObject::Create("Panel", &root);
                panelObject.transform().anchoredPosition(spec->anchored);
                panelObject.transform().sizeDelta(spec->size);
                animation.rect = panelObject;
                if (spec->closeButton) {
                    animation.rectCloseButton = platform::GameObject::Create("Close", &panelObject);
                }
                animation.isScale = spec->isScale;
                animation.isFade = spec->isFade;
                animation.panelMoveType = spec->move;
            });
    }

    // Creates a popup from the template (as the type 900 of that name) and names its object for the test.
    // With a type given, the popup is of that type from then on, so that one type can be met in lists of
    // several kinds.
    TestPopup* Open(const std::string& templateName, const std::string& label, bool isShow = true,
                    bool isQueue = false, std::optional<OrvaneAsset::PopupType> type = std::nullopt) {
        auto* popup = static_cast<TestPopup*>(manager().Create({900, templateName}, isShow, isQueue));
        if (popup != nullptr) {
            popup->gameObject().name(label);
            if (type) {
                popup->PopupType = *type;
            }
        }
        return popup;
    }

    // The labels of a list's popups, in order.
    static std::vector<std::string> Labels(const OrvaneAsset::PopupList& list) {
        std::vector<std::string> labels;
        for (const platform::Ref<OrvaneAsset::PopupBase>& popup : list.Snapshot()) {
            labels.push_back(popup->gameObject().name());
        }
        return labels;
    }
};

}  // namespace campz::test
