#include "game_state/loading/GameCanvasTemplates.h"

#include <string>

#include "game_state/loading/GameManager.h"
#include "game_state/loading/LocalizedLoadingText.h"
#include "game_state/loading/PanelLoading.h"
#include "game_state/toasts/PanelTextAlram.h"
#include "platform/math/Color.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/TemplateRegistry.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/LocalizedText.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"

namespace {

using platform::UiBuilder;

// Larger than any screen: the pieces that cover the whole of it.
constexpr platform::Vector2 kCover{4096.f, 4096.f};

void AddCanvas(platform::GameObject& root, int sortingOrder) {
    platform::Canvas& canvas = root.AddComponent<platform::Canvas>();
    canvas.overrideSorting(true);
    canvas.sortingOrder(sortingOrder);
    root.AddComponent<platform::CanvasScaler>().uiScaleMode(
        platform::CanvasScaler::ScaleMode::ScaleWithScreenSize);
}

}  // namespace

void GameCanvasTemplates::Register(platform::TemplateRegistry& templates) {
    templates.RegisterMissing(std::string(GameManager::kLoadingCanvas), &BuildLoadingCanvas);
    templates.RegisterMissing(std::string(GameManager::kAlramCanvas), &BuildAlramCanvas);
}

void GameCanvasTemplates::BuildLoadingCanvas(platform::GameObject& root) {
    AddCanvas(root, kLoadingSortingOrder);
    PanelLoading& loading = root.AddComponent<PanelLoading>();

    platform::GameObject& panel = platform::GameObject::Create("loadingPanel", &root);
    panel.transform().sizeDelta(kCover);
    panel.SetActive(false);
    // The picture covers the screen and takes the touches meant for the scene under it.
    platform::Image& picture = UiBuilder::Widget<platform::Image>("loadingImage", panel, kCover);
    platform::Text& tip = UiBuilder::Widget<platform::Text>("textInfo", panel, {900.f, 80.f}, {0.f, -220.f});
    platform::Slider& bar =
        UiBuilder::Widget<platform::Slider>("loadingBar", panel, {900.f, 24.f}, {0.f, -290.f});
    platform::Text& word =
        UiBuilder::Widget<platform::Text>("textLoading", panel, {400.f, 40.f}, {0.f, -330.f});
    word.text(LocalizedLoadingText::FormatPercent(0));
    word.alpha(0.f);
    bar.interactable(false);
    bar.value(PanelLoading::kLeastBar);

    // In front of everything on the canvas, transparent between the fades; it never takes touches.
    platform::Image& dim = UiBuilder::Widget<platform::Image>("blackdim", root, kCover);
    dim.color(platform::Color{0.f, 0.f, 0.f, 0.f});
    dim.raycastTarget(false);

    loading.textLoading = word;
    loading.loadingBar = bar;
    loading.textInfo = tip;
    loading.loadingImage = picture;
    loading.blackdim = dim;
    loading.loadingPanel = panel;
    for (int n = 0; n < PanelLoading::kPictureCount; ++n) {
        loading.spriteLoadings.push_back(platform::Sprite{"loading_image_" + std::to_string(n)});
    }
}

void GameCanvasTemplates::BuildAlramCanvas(platform::GameObject& root) {
    AddCanvas(root, kAlramSortingOrder);
    PanelTextAlram& toasts = root.AddComponent<PanelTextAlram>();

    // The middle box, closed.
    platform::Image& middleBg =
        UiBuilder::Widget<platform::Image>("middleRect", root, {760.f, 150.f}, {0.f, 120.f});
    platform::GameObject& middle = middleBg.gameObject();
    middle.transform().localScale({1.f, 0.f, 1.f});
    middleBg.raycastTarget(false);
    platform::Text& first =
        UiBuilder::Widget<platform::Text>("middleText", middle, {720.f, 60.f}, {0.f, 22.f});
    platform::LocalizedText& binding = first.gameObject().AddComponent<platform::LocalizedText>();
    platform::Text& second =
        UiBuilder::Widget<platform::Text>("middleSubText", middle, {720.f, 50.f}, {0.f, -30.f});
    second.gameObject().SetActive(false);

    // The bottom strip, slid out.
    platform::Image& bottomBg = UiBuilder::Widget<platform::Image>("bottomRect", root, {1280.f, 78.f});
    platform::GameObject& bottom = bottomBg.gameObject();
    bottom.transform().anchoredPosition({0.f, PanelTextAlram::kBottomHidden});
    bottomBg.raycastTarget(false);
    platform::Text& bottomLine = UiBuilder::Widget<platform::Text>("bottomText", bottom, {1200.f, 50.f});

    toasts.middleText = first;
    toasts.middleSubText = second;
    toasts.middleRect = middle;
    toasts.middleBgImage = middleBg;
    toasts.middleBgYellow = platform::Sprite{"toast_middle_bg_yellow"};
    toasts.middleBgBlue = platform::Sprite{"toast_middle_bg_blue"};
    toasts.middleBgGray = platform::Sprite{"toast_middle_bg_gray"};
    toasts.bottomText = bottomLine;
    toasts.bottomRect = bottom;
    toasts.bottomBgImage = bottomBg;
    toasts.bottomBgRed = platform::Sprite{"toast_bottom_bg_red"};
    toasts.bottomBgBlue = platform::Sprite{"toast_bottom_bg_blue"};
    toasts.redTextColor = platform::Color{1.f, 0.36f, 0.36f, 1.f};
    toasts.blueTextColor = platform::Color{0.45f, 0.78f, 1.f, 1.f};
    toasts.yellowTextColor = platform::Color{1.f, 0.86f, 0.32f, 1.f};
    toasts.locText = binding;
    toasts.locParamMgr = binding;
}
