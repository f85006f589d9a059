/*
 * Registers builders that put together the lobby's explanation popups when their templates are
 * made. The three help popups share BuildHelp and differ only in their kHelps entry; their close
 * button destroys the whole popup. The item popup is built once hidden, with its widgets wired
 * into a PopupItemInfo, which then shows and hides the same object again and again.
 */
#include "camp/widgets/InfoPopupLayout.h"

#include <array>
#include <string>
#include <utility>

#include "camp/widgets/InfoButtonType.h"
#include "camp/widgets/PopupAnim.h"
#include "camp/widgets/PopupItemInfo.h"
#include "game_state/sound/SoundManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/scene/TemplateRegistry.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasRaycaster.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/LocalizedText.h"
#include "platform/ui/Text.h"
#include "title_lobby/ui/ScreenLayout.h"

namespace {

using L = ScreenLayout;

// The battle items and the other goods whose pictures the item popup may show.
constexpr std::array<int, 12> kPictureIds = {201, 202, 203, 204, 205, 206, 207, 208, 301, 401, 402, 403};

// The title and text are localisation terms, handed to localised texts rather than shown as they
// stand.
struct Help {
    InfoButtonType type;
    const char* title;
    const char* text;
};

// Each type listed here needs a path in HelpPopupTemplate, because Register dereferences the
// result without testing it; `none` has no path and so cannot be an entry.
constexpr std::array<Help, 3> kHelps = {{
    {InfoButtonType::watertank, "물탱크", "물탱크 설명"},
    {InfoButtonType::foodtank, "식량창고", "식량창고 설명"},
    {InfoButtonType::fence, "방어벽", "방어벽 설명"},
}};

// The root carries the canvas and the dim, while PopupAnim sits on the body, so only the body
// grows and the dim covers the screen at once.
void BuildHelp(platform::GameObject& root, const Help& help) {
    root.transform().sizeDelta(L::kCover);
    root.AddComponent<platform::Canvas>().sortingOrder(InfoPopupLayout::kHelpSortingOrder);
    root.AddComponent<platform::CanvasScaler>().uiScaleMode(
        platform::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    root.AddComponent<platform::CanvasRaycaster>();
    L::Image("blackDim", root, L::kCover).color(platform::Color{0.f, 0.f, 0.f, 0.6f});
    platform::GameObject& body = L::Image("popup", root, {900.f, 600.f}).gameObject();
    // Built shrunk, so that the first showing grows in as every later one does.
    body.transform().localScale({0.f, 0.f, 0.f});
    body.AddComponent<PopupAnim>();
    L::LocalizedText("textTitle", body, {800.f, 60.f}, {0.f, 240.f}, help.title);
    L::LocalizedText("textInfo", body, {800.f, 400.f}, {0.f, -20.f}, help.text);
    platform::Button& close = L::Button("btnClose", body, {80.f, 80.f}, {420.f, 270.f});
    // The listener outlives this call, so it holds a Ref to the root and resolves it at the click;
    // once the popup is gone, the click neither plays the sound nor destroys anything.
    close.onClick.AddListener([popup = platform::Ref<platform::GameObject>(root)] {
        if (platform::GameObject* live = popup.get()) {
            SoundManager::Instance()->PlayEffect("common_btn_close");
            platform::Object::Destroy(*live);
        }
    });
}

}  // namespace

void InfoPopupLayout::Register(platform::TemplateRegistry& templates) {
    for (const Help& help : kHelps) {
        // The entry is captured by value: it is just an enum and two pointers to literals, so the
        // stored builder does not depend on the loop variable.
        templates.Register(std::string(*HelpPopupTemplate(help.type)),
                           [help](platform::GameObject& root) { BuildHelp(root, help); });
    }
    templates.Register(std::string(kItemInfo), &BuildItemInfo);
}

// Fills the references that PopupItemInfo works through. The clear dim and the zero scale match
// the state its Reset restores, so the first showing starts like the later ones.
void InfoPopupLayout::BuildItemInfo(platform::GameObject& root) {
    root.transform().sizeDelta(L::kCover);
    PopupItemInfo& info = root.AddComponent<PopupItemInfo>();
    info.blackDim = L::Image("blackDim", root, L::kCover);
    // Starts clear and shrunk; each showing fades and grows it in.
    info.blackDim->color(platform::Color::black().WithAlpha(0.f));
    platform::GameObject& body = L::Image("popup", root, {700.f, 500.f}).gameObject();
    body.transform().localScale({0.f, 0.f, 0.f});
    info.popup = body;
    info.imageItem = L::Image("imageItem", body, {160.f, 160.f}, {0.f, 120.f});
    info.textItemname = L::Text("textItemname", body, {600.f, 60.f}, {0.f, 10.f});
    info.textinfo = L::LocalizedText("textinfo", body, {600.f, 200.f}, {0.f, -130.f}, {});
    L::Bind(L::Button("btnClose", body, {80.f, 80.f}, {320.f, 220.f}), info, &PopupItemInfo::HideInfo);
    // The names must be built just as ShowInfo builds the one it looks for, the prefix followed by
    // the id: item 201 is found only because 201 is in this list. An id left out here shows with
    // an empty picture name.
    for (const int id : kPictureIds) {
        info.spriteItem.push_back(
            platform::Sprite{std::string(PopupItemInfo::kPicturePrefix) + std::to_string(id)});
    }
    // Made hidden: a button of its screen shows it.
    root.SetActive(false);
}
