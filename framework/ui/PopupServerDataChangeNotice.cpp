/*
 * Builds a modal notice whose one way on is to quit the app. BuildTemplate assembles the canvas,
 * the dim, the panel with its texts and the button, and stores the button in btnConfirm; Init
 * later reads that field and links the click to OnClick_Confirm. The link works only if the field
 * is filled before Init runs.
 */
#include "framework/ui/PopupServerDataChangeNotice.h"

#include <string>
#include <utility>

#include "framework/Managers.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/math/Color.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace OrvaneLib {

namespace {

// Makes a text object under the parent. Position and size are in the parent's space, so the
// button's label below sits at the button's own anchor and takes its full size.
platform::Text& AddLabel(platform::GameObject& parent, std::string name, std::string text,
                         platform::Vector2 anchored, platform::Vector2 size) {
    platform::GameObject& label = platform::GameObject::Create(std::move(name), &parent);
    label.transform().anchoredPosition(anchored);
    label.transform().sizeDelta(size);
    platform::Text& component = label.AddComponent<platform::Text>();
    component.text(std::move(text));
    return component;
}

}  // namespace

void PopupServerDataChangeNotice::BuildTemplate(platform::GameObject& root) {
    platform::Canvas& canvas = root.AddComponent<platform::Canvas>();
    canvas.renderMode(platform::RenderMode::ScreenSpaceOverlay);
    canvas.overrideSorting(true);
    // One above the loading overlay's default of 5000, so the notice stays in front even while a
    // load is showing.
    canvas.sortingOrder(kSortingOrder);
    canvas.inputBlocker(true);
    // The component is added before its button exists; the reference is kept so that btnConfirm
    // can be filled further down.
    PopupServerDataChangeNotice& notice = root.AddComponent<PopupServerDataChangeNotice>();

    platform::Image& dim = platform::GameObject::Create("Dim", &root).AddComponent<platform::Image>();
    dim.color(platform::Color{0.f, 0.f, 0.f, 0.7f});
    platform::GameObject& panel = platform::GameObject::Create("Panel", &root);
    panel.transform().sizeDelta({800.f, 480.f});
    panel.AddComponent<platform::Image>();
    AddLabel(panel, "Title", "Notice", {0.f, 170.f}, {720.f, 80.f});
    AddLabel(panel, "Message",
             "Your game data was changed on another device.\nThe game will close now; start it again to "
             "continue with the latest data.",
             {0.f, 20.f}, {720.f, 200.f});

    platform::GameObject& confirm = platform::GameObject::Create("BtnConfirm", &panel);
    confirm.transform().anchoredPosition({0.f, -160.f});
    confirm.transform().sizeDelta({280.f, 100.f});
    confirm.AddComponent<platform::Image>();
    notice.btnConfirm = confirm.AddComponent<platform::Button>();
    AddLabel(confirm, "Text", "OK", {}, {280.f, 100.f});
}

// The utility manager is the first choice; the direct quit covers a notice that comes up while no
// such manager is there, so the button still ends the app.
void PopupServerDataChangeNotice::OnClick_Confirm() {
    if (IUtilManager* util = Managers::Util()) {
        util->QuitApp();
        return;
    }
    platform::Log::Warning("[PopupServerDataChangeNotice] No utility manager: the app quits directly");
    platform::Engine::Current().application().Quit();
}

void PopupServerDataChangeNotice::Init() {
    platform::Button* button = btnConfirm.get();
    if (button == nullptr) {
        platform::Log::Warning("[PopupServerDataChangeNotice] The notice has no confirm button");
        return;
    }
    // The listener holds a Ref and not a bare pointer: a click that arrives after the notice is
    // destroyed finds null and does nothing.
    const platform::Ref<PopupServerDataChangeNotice> self(this);
    button->onClick.AddListener([self] {
        if (PopupServerDataChangeNotice* notice = self.get()) {
            notice->OnClick_Confirm();
        }
    });
}

}  // namespace OrvaneLib
