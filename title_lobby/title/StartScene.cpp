/*
 * Builds the title scene from the controller outwards. CtrTitle comes first, because the builders
 * store references in it and bind buttons to its methods. World sprites follow, then one canvas
 * filled piece by piece, then the moving scenery, and the black cover last. Pieces that wait for
 * their moment are created hidden, and the controller keeps the references to them.
 */
#include "title_lobby/title/StartScene.h"

#include <string>

#include "platform/math/Color.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneRegistry.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "title_lobby/title/CtrTitle.h"
#include "title_lobby/title/CtrUpdateCheck.h"
#include "title_lobby/title/FacebookTooltip.h"
#include "title_lobby/title/PanelGDPRInfo.h"
#include "title_lobby/title/TitleAnimationScene.h"
#include "title_lobby/ui/LoadingProgressBar.h"
#include "title_lobby/ui/ScreenLayout.h"

namespace {

using L = ScreenLayout;

// Returns its argument, so that a new object can be hidden and stored in one expression.
platform::GameObject& Hidden(platform::GameObject& object) {
    object.SetActive(false);
    return object;
}

// Sprites in the world under one root, each transparent until lit.
void BuildSprites(const char* rootName, const char* prefix, int count, bool active,
                  std::vector<platform::Ref<platform::SpriteRenderer>>& into) {
    platform::GameObject& root = platform::GameObject::Create(rootName);
    // The index goes into both the object's name and the sprite's: prefix "lightingPanel_" with
    // count 3 gives lightingPanel_0 to lightingPanel_2. If `into` starts empty, its index n is
    // sprite n.
    for (int n = 0; n < count; ++n) {
        platform::GameObject& object = platform::GameObject::Create(prefix + std::to_string(n), &root);
        platform::SpriteRenderer& sprite = object.AddComponent<platform::SpriteRenderer>();
        sprite.sprite(prefix + std::to_string(n));
        sprite.alpha(0.f);
        object.SetActive(active);
        into.emplace_back(sprite);
    }
}

// Both login pages sit at the same spot, so they start hidden and would overlap if shown together.
// The start button of the second page and the social button share one handler, ResetFBPage.
void BuildLoginPages(platform::GameObject& canvas, CtrTitle& title) {
    platform::GameObject& first = Hidden(L::Group("obj_Login_01", canvas, {900.f, 300.f}, {0.f, -200.f}));
    L::Bind(L::Button("btnFacebookLogin", first, {400.f, 90.f}, {-220.f, 0.f}, "페이스북 로그인"), title,
            &CtrTitle::ClickFBLogin);
    L::Bind(L::Button("btnGuestLogin", first, {400.f, 90.f}, {220.f, 0.f}, "게스트 로그인"), title,
            &CtrTitle::ClickGuestLogin);
    platform::GameObject& second = Hidden(L::Group("obj_Login_02", canvas, {900.f, 300.f}, {0.f, -200.f}));
    L::Bind(L::Button("btnStart", second, {400.f, 90.f}, {}, "게임 시작"), title, &CtrTitle::ResetFBPage);
    title.obj_Login_01 = first;
    title.obj_Login_02 = second;

    platform::Button& social = L::Button("obj_FaceBook", canvas, {120.f, 120.f}, {860.f, 440.f});
    L::Bind(social, title, &CtrTitle::ResetFBPage);
    // The hint built below is a child of this button, so it stays out of sight until the button is
    // shown.
    Hidden(social.gameObject());
    title.obj_FaceBook = social.gameObject();
    platform::Image& hint = L::Image("obj_FaceBookTooptip", social.gameObject(), {260.f, 80.f}, {0.f, 30.f});
    // The hint is wider than the button and lies partly over it, so as a raycast target it would
    // take touches meant for the button.
    hint.raycastTarget(false);
    hint.gameObject().AddComponent<FacebookTooltip>();
    title.obj_FaceBookTooptip = hint.gameObject();
}

void BuildProgressBar(platform::GameObject& canvas, CtrTitle& title) {
    platform::GameObject& root = Hidden(L::Group("loadingProgressBar", canvas, {900.f, 60.f}, {0.f, -380.f}));
    UI::LoadingProgressBar& bar = root.AddComponent<UI::LoadingProgressBar>();
    platform::Slider& slider = platform::UiBuilder::Widget<platform::Slider>("slider", root, {900.f, 24.f});
    // The slider only displays progress, so the player must not be able to drag it.
    slider.interactable(false);
    bar.slider = slider;
    bar.progressText = L::Text("progressText", root, {900.f, 40.f}, {0.f, 36.f});
    title.loadingProgressBar = bar;
}

void BuildUpdatePrompt(platform::GameObject& canvas, CtrTitle& title) {
    platform::GameObject& prompt = L::Group("objUpdateCheck", canvas, {800.f, 480.f});
    // Hidden before its controller wakes: it wakes (and reads the build number) when first shown.
    prompt.SetActive(false);
    CtrUpdateCheck& check = prompt.AddComponent<CtrUpdateCheck>();
    L::Image("bg", prompt, {800.f, 480.f});
    L::LocalizedText("textTitle", prompt, {700.f, 80.f}, {0.f, 150.f}, "새로운 버전이 출시되었습니다.");
    check.textVersion = L::Text("textVersion", prompt, {300.f, 50.f}, {0.f, 60.f});
    L::Bind(L::Button("btnUpdate", prompt, {300.f, 90.f}, {-170.f, -160.f}, "업데이트"), check,
            &CtrUpdateCheck::ClickUpadate);
    L::Bind(L::Button("btnNo", prompt, {300.f, 90.f}, {170.f, -160.f}, "닫기"), check,
            &CtrUpdateCheck::ClickNo);
    title.objUpdateCheck(prompt);
}

void BuildPrivacyPanel(platform::GameObject& canvas, CtrTitle& title) {
    platform::GameObject& panel = L::Group("PanelGDPRInfo", canvas, {900.f, 600.f});
    // Unlike the update prompt, this panel is still active while it is being filled. OnEnable can
    // therefore run before objCheck and btnOK are set; ShowTick skips unset references, and the
    // next time the panel is shown OnEnable applies the unticked state to both.
    PanelGDPRInfo& info = panel.AddComponent<PanelGDPRInfo>();
    L::Image("bg", panel, {900.f, 600.f});
    L::LocalizedText("textInfo", panel, {800.f, 300.f}, {0.f, 100.f}, "개인정보 처리방침에 동의해 주세요.");
    platform::Button& box = L::Button("btnCheck", panel, {80.f, 80.f}, {-300.f, -100.f});
    L::Bind(box, info, &PanelGDPRInfo::ClickCheck);
    info.objCheck = L::Image("objCheck", box.gameObject(), {60.f, 60.f}).gameObject();
    L::Bind(L::Button("btnLink", panel, {300.f, 60.f}, {100.f, -100.f}, "자세히 보기"), info,
            &PanelGDPRInfo::ClickLinkGDPR);
    L::Bind(L::Button("btnClose", panel, {80.f, 80.f}, {410.f, 260.f}), info, &PanelGDPRInfo::ClickClose);
    // Bind hands the button back, so the panel can keep it and switch it together with the tick.
    info.btnOK = L::Bind(L::Button("btnOK", panel, {300.f, 90.f}, {0.f, -230.f}, "확인"), info,
                         &PanelGDPRInfo::ClickOK);
    info.ctrTitle = title;
    panel.SetActive(false);
}

}  // namespace

void StartScene::Register(platform::SceneRegistry& scenes) {
    // Ties the scene's name to its builder; no object is created here.
    scenes.Register(std::string(kName), &BuildStartScene);
}

void StartScene::BuildStartScene(platform::Scene& /*scene*/) {
    platform::GameObject& controller = platform::GameObject::Create("CtrTitle");
    CtrTitle& title = controller.AddComponent<CtrTitle>();

    BuildSprites("Sky", "lightingPanel_", kSkyPanels, true, title.lightingPanel);
    // The bolts start inactive because the LightningBolt added to them later strikes on enable;
    // active bolts would strike while the scene is still being built.
    BuildSprites("Lightning", "lightingSprite_", kBolts, false, title.lightingSprite);
    BuildSprites("Scenery", "spriteObject_", kSceneryObjects, true, title.spriteObject);

    platform::GameObject& canvas = L::Canvas("Canvas_Title", kSortingOrder).gameObject();
    title.titleAnim = Hidden(L::Image("titleAnim", canvas, {1200.f, 400.f}, {0.f, 200.f}).gameObject());
    title.imagePressToPlay = L::Image("imagePressToPlay", canvas, {600.f, 80.f}, {0.f, -250.f});
    // Centred on the press-to-play picture and 120 high against its 80, so the touch area reaches
    // 20 units beyond it above and below.
    platform::Button& start = L::Button("btnStart", canvas, {600.f, 120.f}, {0.f, -250.f});
    L::Bind(start, title, &CtrTitle::ClickStart);
    // Requires L::Button to have put an Image on the button's own object, since the result is
    // dereferenced at once.
    title.startImage = *start.gameObject().GetComponent<platform::Image>();
    platform::Text& loading = L::Text("textLoading", canvas, {400.f, 50.f}, {0.f, -320.f});
    loading.gameObject().SetActive(false);
    title.textLoading = loading;
    BuildProgressBar(canvas, title);
    title.imageCopyRight = L::Image("imageCopyRight", canvas, {900.f, 40.f}, {0.f, -500.f});
    BuildLoginPages(canvas, title);
    title.objWarningData = Hidden(L::Group("objWarningData", canvas, {800.f, 300.f}));
    BuildUpdatePrompt(canvas, title);
    BuildPrivacyPanel(canvas, title);
    // Must follow the sprite building above: it walks title.lightingSprite to give the bolts their
    // motion, and an empty list would leave them without it.
    TitleAnimationScene::Build(title, canvas);

    // In front of everything; it never takes touches, so the title's buttons work under it once it has
    // faded.
    platform::Image& cover = L::Image("blackFade", canvas, L::kCover);
    // Opaque from the start, so the canvas stays black until the alpha is lowered. A widget added
    // to the canvas after this one would be drawn over the black.
    cover.color(platform::Color{0.f, 0.f, 0.f, 1.f});
    cover.raycastTarget(false);
    title.blackFade = cover;
}
