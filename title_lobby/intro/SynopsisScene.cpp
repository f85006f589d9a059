/*
 * Builds the intro's objects and wires the pages to their controller. The scene and the lobby
 * template share BuildIntro and differ in the root they fill and in the lobby flag, which decides
 * where the last page leads. Pages are made hidden and the first is shown at the very end, since
 * showing it starts the intro.
 */
#include "title_lobby/intro/SynopsisScene.h"

#include <string>

#include "platform/animation/Animator.h"
#include "platform/math/Color.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneRegistry.h"
#include "platform/scene/TemplateRegistry.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/LocalizedText.h"
#include "platform/ui/Text.h"
#include "title_lobby/intro/Synopsis.h"
#include "title_lobby/intro/SynopsisController.h"
#include "title_lobby/intro/SynopsisPages.h"
#include "title_lobby/ui/ScreenLayout.h"

namespace {

using L = ScreenLayout;

// A page starts hidden so that it starts (text and animation) only once it is wired and shown.
Synopsis& BuildPage(platform::GameObject& canvas, SynopsisController& controller, std::size_t index) {
    const SynopsisPages::Page& content = SynopsisPages::kPages[index];
    platform::GameObject& page = L::Group("Page_" + std::to_string(index + 1), canvas, L::kCover);
    page.SetActive(false);
    // The picture takes no pointer hits; the controller reads touches from PointerInput directly.
    L::Image("picture", page, {1920.f, 1080.f}, {}, std::string(content.clip)).raycastTarget(false);
    platform::LocalizedText& text =
        L::LocalizedText("text_1", page, {1400.f, 300.f}, {0.f, -300.f}, std::string(content.textTerm));
    page.AddComponent<platform::Animator>();
    Synopsis& synopsis = page.AddComponent<Synopsis>();
    synopsis._SynopsisController = controller;
    synopsis.text_1 = *text.gameObject().GetComponent<platform::Text>();
    // With four pages, index 3 gives 3 + 1 == 4 and is the last; its Skip ends the intro instead
    // of asking for another page.
    synopsis.isLast = index + 1 == SynopsisPages::kPages.size();
    synopsis.clipName = std::string(content.clip);
    return synopsis;
}

}  // namespace

void SynopsisScene::Register(platform::SceneRegistry& scenes, platform::TemplateRegistry& templates) {
    scenes.Register(std::string(kName), &BuildSynopsisScene);
    templates.Register(std::string(kLobbyTemplate),
                       [](platform::GameObject& root) { BuildIntro(root, true); });
}

void SynopsisScene::BuildSynopsisScene(platform::Scene& /*scene*/) {
    BuildIntro(platform::GameObject::Create("SynopsisController"), false);
}

void SynopsisScene::BuildIntro(platform::GameObject& root, bool lobby) {
    SynopsisController& controller = root.AddComponent<SynopsisController>();
    // Synopsis::Skip reads this on the last page: true returns to the lobby's camera and music,
    // false loads the first-weapon scene.
    controller.isLobby = lobby;
    platform::GameObject& canvas = L::Canvas("Canvas_Synopsis", kSortingOrder, &root).gameObject();
    platform::Image& back = L::Image("bg", canvas, L::kCover);
    back.color(platform::Color{0.f, 0.f, 0.f, 1.f});
    for (std::size_t n = 0; n < SynopsisPages::kPages.size(); ++n) {
        // The order of this list is the playing order, because the controller walks it by index.
        controller._Synopsis.emplace_back(BuildPage(canvas, controller, n));
    }
    platform::LocalizedText& hint = L::LocalizedText("skipObj", canvas, {500.f, 60.f}, {760.f, -480.f},
                                                     "화면을 터치하면 빠르게 넘어갑니다");
    // Set before the first page is shown, because TextOn1 switches the hint on through this
    // reference.
    controller.skipObj = hint.gameObject();
    // Activation runs OnEnable, which needs the page's text, clip name and controller, so this
    // stays the last step. The list cannot be empty here, as kPages has a fixed four entries.
    controller._Synopsis.front()->gameObject().SetActive(true);
}
