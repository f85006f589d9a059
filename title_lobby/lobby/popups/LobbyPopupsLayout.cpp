/*
 * Builds both popups in code: each builder creates a hidden root, adds the popup's component, lays
 * out its widgets, binds the clicks to the component and stores the widget references in it. The
 * finished root goes to the lobby controller, which is how the popup is reached later. Both share
 * the same helper for a banner picture with its spinner.
 */
#include "title_lobby/lobby/popups/LobbyPopupsLayout.h"

#include <string>
#include <utility>

#include "game_state/loading/LoadingProgress.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/UiBuilder.h"
#include "title_lobby/lobby/LobbyController.h"
#include "title_lobby/lobby/popups/PopupCross.h"
#include "title_lobby/lobby/popups/PopupNews.h"
#include "title_lobby/ui/ScreenLayout.h"

namespace {

using L = ScreenLayout;

// Gives back the object it hides, so it can wrap a creation call and the result can still be
// stored or built upon.
platform::GameObject& Hidden(platform::GameObject& object) {
    object.SetActive(false);
    return object;
}

// A hidden picture that takes the downloaded banner, and its hidden spinner, on the slot.
std::pair<platform::RawImage*, LoadingProgress*> Banner(platform::GameObject& slot) {
    // Picture and spinner both start hidden: a finished download shows the picture, while the
    // spinner waits for the popup to start it.
    platform::RawImage& picture =
        platform::UiBuilder::Widget<platform::RawImage>("rawImagebanner", slot, {600.f, 200.f});
    Hidden(picture.gameObject());
    platform::GameObject& spinner = Hidden(L::Group("loadingP", slot, {100.f, 100.f}));
    LoadingProgress& progress = spinner.AddComponent<LoadingProgress>();
    progress.progressFill = L::Image("progressFill", spinner, {80.f, 80.f}).gameObject();
    return {&picture, &progress};
}

// Slot, title and badge indexes are the link between widgets and behaviour here: the same n picks
// the handler, the stored reference and the position.
void BuildNews(LobbyController& lobby, platform::GameObject& canvas) {
    platform::GameObject& root = Hidden(L::Group("objNews", canvas, L::kCover));
    PopupNews& news = root.AddComponent<PopupNews>();
    L::Image("dim", root, L::kCover);
    platform::GameObject& box = L::Group("popup", root, {1400.f, 900.f});
    using Click = void (PopupNews::*)();
    // Handlers stand in slot order, and the loop below reads one for each of kBannerSlots, so a
    // further slot needs a further entry here.
    const Click banners[] = {&PopupNews::ClickBanner01, &PopupNews::ClickBanner02, &PopupNews::ClickBanner03};
    for (std::size_t n = 0; n < PopupNews::kBannerSlots; ++n) {
        // Slots run downwards in steps of 220, at y 250, 30 and -190; with a height of 200 that
        // leaves a gap of 20 between neighbours.
        platform::Button& slot = L::Bind(L::Button("objBanner" + std::to_string(n), box, {600.f, 200.f},
                                                   {-350.f, 250.f - static_cast<float>(n) * 220.f}),
                                         news, banners[n]);
        news.objBanners[n] = slot.gameObject();
        const auto [picture, spinner] = Banner(slot.gameObject());
        news.rawImagebanners[n] = *picture;
        news.loadingP[n] = *spinner;
    }
    for (int n = 0; n < LobbyPopupsLayout::kNewsTitles; ++n) {
        platform::Button& entry = L::Button("btnTitle" + std::to_string(n), box, {600.f, 80.f},
                                            {350.f, 300.f - static_cast<float>(n) * 100.f});
        // ClickTitle takes an index, so the listener is written out here instead of bound as a
        // plain member. It captures n by value, because the loop variable is gone by the time of
        // the click, and checks that the popup still exists.
        entry.onClick.AddListener([ref = platform::Ref<PopupNews>(news), n] {
            if (PopupNews* live = ref.get()) {
                live->ClickTitle(n);
            }
        });
        // Appended in loop order, so that with a list that starts empty text n belongs to the
        // entry that calls ClickTitle(n).
        news.textTitles.emplace_back(L::Text("textTitle", entry.gameObject(), {580.f, 60.f}));
    }
    // Name and handler are paired by position with objRewardBox, whose size drives the loop, so
    // this table must have at least as many rows.
    const std::pair<const char*, Click> socials[] = {{"btnFacebook", &PopupNews::ClickFaceBook},
                                                     {"btnTwitter", &PopupNews::ClickTwitter},
                                                     {"btnVunto", &PopupNews::ClickVunto}};
    // Buttons sit at x -300, 0 and 300; each is 200 wide, which leaves 100 between them.
    float x = -300.f;
    for (std::size_t n = 0; n < news.objRewardBox.size(); ++n) {
        platform::Button& button =
            L::Bind(L::Button(socials[n].first, box, {200.f, 100.f}, {x, -380.f}), news, socials[n].second);
        news.objRewardBox[n] =
            Hidden(L::Image("objRewardBox", button.gameObject(), {40.f, 40.f}, {80.f, 40.f}).gameObject());
        x += 300.f;
    }
    L::Bind(L::Button("btnClose", box, {80.f, 80.f}, {660.f, 410.f}), news, &PopupNews::ClickClose);
    lobby.objNews_ = root;
}

void BuildCross(LobbyController& lobby, platform::GameObject& canvas) {
    // The root is hidden before PopupCross is added, as its OnEnable starts the banner download
    // and that belongs to the first showing, not to the building.
    platform::GameObject& root = Hidden(L::Group("objCross", canvas, L::kCover));
    PopupCross& cross = root.AddComponent<PopupCross>();
    L::Image("dim", root, L::kCover);
    platform::GameObject& box = L::Group("popup", root, {1000.f, 700.f});
    platform::Button& banner =
        L::Bind(L::Button("btnBanner", box, {900.f, 500.f}), cross, &PopupCross::ClickBanner01);
    // The pair holds plain pointers taken from references made just before, so both can be
    // dereferenced without a check.
    const auto [picture, spinner] = Banner(banner.gameObject());
    cross.rawImagebanner = *picture;
    cross.loadingP = *spinner;
    L::Bind(L::Button("btnClose", box, {80.f, 80.f}, {460.f, 310.f}), cross, &PopupCross::ClickClose);
    lobby.objCross = root;
}

}  // namespace

void LobbyPopupsLayout::Build(LobbyController& lobby, platform::GameObject& panelCanvas) {
    BuildNews(lobby, panelCanvas);
    BuildCross(lobby, panelCanvas);
}
