/*
 * Builds the settings objects in code and wires them to their components. Each screen is a hidden
 * group that receives its component first and then its children, whose references are stored in
 * the component's fields. Build makes the PanelSetting root, fills its sliding part and adds the
 * inner popups; the credits and the coupon entry go directly on the canvas, each with a button
 * that opens it. The finished panel is handed to the lobby before the lobby's other popups are
 * built.
 */
#include "title_lobby/settings/SettingsLayout.h"

#include <array>
#include <string>
#include <utility>

#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "title_lobby/lobby/LobbyController.h"
#include "title_lobby/lobby/popups/LobbyPopupsLayout.h"
#include "title_lobby/settings/PanelLinkAccount.h"
#include "title_lobby/settings/PanelSetting.h"
#include "title_lobby/settings/PanelSettingCredit.h"
#include "title_lobby/settings/PanelSettingLanguage.h"
#include "title_lobby/settings/PanelSettingSwitch.h"
#include "title_lobby/settings/Panel_InputCoupon.h"
#include "title_lobby/ui/ScreenLayout.h"

namespace {

using L = ScreenLayout;

// A group that is hidden before anything is added to it, so its screens wake only when first shown.
platform::GameObject& HiddenGroup(std::string name, platform::GameObject& parent, platform::Vector2 size,
                                  platform::Vector2 anchored = {}) {
    platform::GameObject& group = L::Group(std::move(name), parent, size, anchored);
    // Must come before the caller adds a component: Awake then waits for the first showing, when
    // the fields it reads are already filled.
    group.SetActive(false);
    return group;
}

// The template lets one helper serve the handlers of PanelSetting, the chooser, the credits and
// the rest. The button is returned so that callers can store it or put children on it.
template <class Owner>
platform::Button& Bound(Owner& owner, void (Owner::*handler)(), std::string name,
                        platform::GameObject& parent, platform::Vector2 anchored, std::string term = {}) {
    return L::Bind(L::Button(std::move(name), parent, {200.f, 70.f}, anchored, std::move(term)), owner,
                   handler);
}

platform::Button& Opener(std::string name, platform::GameObject& parent, platform::Vector2 anchored,
                         platform::GameObject& screen) {
    platform::Button& button = L::Button(std::move(name), parent, {200.f, 70.f}, anchored);
    // Keeps a Ref instead of the reference itself and looks it up on each click, so a screen that
    // no longer exists is skipped.
    button.onClick.AddListener([ref = platform::Ref<platform::GameObject>(screen)] {
        if (platform::GameObject* live = ref.get()) {
            live->SetActive(true);
        }
    });
    return button;
}

// The button doubles as the switch's background, and the knob is a child image on top of it. A
// click only calls the panel's handler; the knob moves when StwitchOn or StwitchOff is called on
// the returned component.
PanelSettingSwitch& Switch(PanelSetting& panel, void (PanelSetting::*handler)(), std::string name,
                           platform::GameObject& parent, platform::Vector2 anchored) {
    platform::Button& button = Bound(panel, handler, std::move(name), parent, anchored);
    PanelSettingSwitch& knobbed = button.gameObject().AddComponent<PanelSettingSwitch>();
    // Dereferenced without a check, so this relies on L::Button putting an Image on the button's
    // own object.
    knobbed.background = *button.gameObject().GetComponent<platform::Image>();
    knobbed.buttonStwitch = L::Image("knob", button.gameObject(), {40.f, 40.f});
    return knobbed;
}

void BuildAccount(PanelSetting& panel, platform::GameObject& content) {
    platform::GameObject& account = L::Group("account", content, {600.f, 200.f}, {0.f, -200.f});
    // The sign and linked groups have the same size and position, so they would overlap if both
    // were shown.
    panel.accountSignGroup = L::Group("accountSignGroup", account, {600.f, 60.f}, {0.f, 70.f});
    panel.accountLinkedGroup = L::Group("accountLinkedGroup", account, {600.f, 60.f}, {0.f, 70.f});
    panel.textLinkedAccount = L::Text("textLinkedAccount", account, {400.f, 40.f}, {0.f, 20.f});
    // Each provider gets its own root holding the button and its text, so switching the root off
    // hides both together.
    platform::GameObject& google = L::Group("accountGoogleRoot", account, {280.f, 80.f}, {-150.f, -40.f});
    platform::GameObject& apple = L::Group("accountAppleRoot", account, {280.f, 80.f}, {150.f, -40.f});
    panel.accountGoogleRoot = google;
    panel.accountAppleRoot = apple;
    panel.buttonGoogle = Bound(panel, &PanelSetting::ClickLinkGoogle, "btnLinkGoogle", google, {});
    panel.buttonApple = Bound(panel, &PanelSetting::ClickLinkApple, "btnLinkApple", apple, {});
    // The texts are children of the buttons, so the two button fields must be set before these
    // lines.
    panel.textButtonGoogle = L::Text("textButtonGoogle", panel.buttonGoogle->gameObject(), {200.f, 40.f});
    panel.textButtonApple = L::Text("textButtonApple", panel.buttonApple->gameObject(), {200.f, 40.f});
    Bound(panel, &PanelSetting::ClickLogout, "btnLogout", account, {0.f, -100.f});
}

// Has no component of its own: both buttons call PanelSetting, which keeps the group in
// objPopupLoadData.
void BuildLoadConfirmation(PanelSetting& panel, platform::GameObject& parent) {
    platform::GameObject& popup = HiddenGroup("objPopupLoadData", parent, {700.f, 400.f});
    L::Text("textDesc", popup, {600.f, 200.f}, {0.f, 60.f}, "불러오기 안내");
    Bound(panel, &PanelSetting::ClickOK_PopupLoadData, "btnOK", popup, {-120.f, -120.f});
    Bound(panel, &PanelSetting::ClickClosePopupLoadData, "btnClose", popup, {120.f, -120.f});
    panel.objPopupLoadData = popup;
}

void BuildLanguage(PanelSetting& panel, platform::GameObject& parent) {
    platform::GameObject& root = HiddenGroup("PanelSettingLanguage", parent, {800.f, 700.f});
    PanelSettingLanguage& language = root.AddComponent<PanelSettingLanguage>();
    for (std::size_t n = 0; n < PanelSettingLanguage::LanguageDisplayNames.size(); ++n) {
        // Two columns, filled row by row: even positions go left, odd ones right. For n = 5, x is
        // 160 and y is 240 - 2 * 100 = 40; ten languages fill five rows from 240 down to -160.
        const float x = n % 2 == 0 ? -160.f : 160.f;
        // n / 2 is an integer division made before the cast, which gives both buttons of a row the
        // same y. Casting first would put n = 5 at -10 instead of 40.
        const float y = 240.f - static_cast<float>(n / 2) * 100.f;
        platform::Button& button = L::Button("btnLanguage" + std::to_string(n), root, {300.f, 80.f}, {x, y});
        L::Text("Text", button.gameObject(), {280.f, 60.f}, {},
                std::string(PanelSettingLanguage::LanguageDisplayNames[n]));
        // n is captured by value, so each button keeps its own index. It is a position in
        // LanguageDisplayNames and is used by OnClickLanguage in LanguageNames, so the two arrays
        // must stay in the same order.
        button.onClick.AddListener([ref = platform::Ref<PanelSettingLanguage>(language), n] {
            if (PanelSettingLanguage* live = ref.get()) {
                live->OnClickLanguage(static_cast<std::int32_t>(n));
            }
        });
    }
    Bound(language, &PanelSettingLanguage::OnClickClose, "btnClose", root, {340.f, 320.f});
    panel.panelLanguage = language;
}

void BuildLinkChooser(PanelSetting& panel, platform::GameObject& parent) {
    platform::GameObject& root = HiddenGroup("PanelLinkAccount", parent, {900.f, 600.f});
    PanelLinkAccount& chooser = root.AddComponent<PanelLinkAccount>();
    // The server copy is on the left at x -200 and the local one on the right at 200, each
    // description above the button that picks it. Only the server side has a time text.
    chooser.textStoreTimeServer = L::Text("textStoreTimeServer", root, {400.f, 40.f}, {-200.f, 100.f});
    chooser.textDescServer = L::Text("textDescServer", root, {400.f, 120.f}, {-200.f, 0.f});
    chooser.textDescLocal = L::Text("textDescLocal", root, {400.f, 120.f}, {200.f, 0.f});
    Bound(chooser, &PanelLinkAccount::OnClick_ServerData, "btnServerData", root, {-200.f, -200.f});
    Bound(chooser, &PanelLinkAccount::OnClick_LocalData, "btnLocalData", root, {200.f, -200.f});
    Bound(chooser, &PanelLinkAccount::OnClick_Close, "btnClose", root, {420.f, 270.f});
    panel.panelLinkAccount = chooser;
}

platform::GameObject& BuildCredits(PanelSetting& panel, platform::GameObject& canvas) {
    platform::GameObject& root = HiddenGroup("PanelSettingCredit", canvas, L::kCover);
    // The group is still hidden, so Awake, which moves the entries out, runs only after
    // buttonlists is filled below.
    PanelSettingCredit& credits = root.AddComponent<PanelSettingCredit>();
    credits._panelSetting = panel;
    credits.background = L::Image("background", root, L::kCover);
    // The background, the bar and the group start with the same values OnDisable restores, so the
    // first opening looks like later ones. From 52.6 to -52.6 the bar travels 105.2, about its own
    // height of 105.
    credits.background->alpha(0.f);
    platform::GameObject& bar =
        L::Group("topBar", root, {1920.f, 105.f}, {0.f, PanelSettingCredit::kTopBarOutY});
    credits.topBar = bar;
    Bound(credits, &PanelSettingCredit::ClickClose, "btnClose", bar, {-880.f, 0.f});
    platform::GameObject& list = L::Group("list", root, {1334.f, 800.f}, {0.f, -50.f});
    // One group on the list fades all the entries together, while each entry slides separately.
    platform::CanvasGroup& fade = list.AddComponent<platform::CanvasGroup>();
    fade.alpha(0.f);
    credits.groupAlpha.emplace_back(fade);
    const std::array<const char*, 4> entries = {"credit_direction", "credit_programming", "credit_art",
                                                "credit_sound"};
    float y = 300.f;
    for (const char* entry : entries) {
        // The same string serves as object name and text argument. The rows land at y 300, 140,
        // -20 and -180; x is left to Awake and the slide.
        credits.buttonlists.emplace_back(L::Text(entry, list, {1000.f, 120.f}, {0.f, y}, entry).gameObject());
        y -= 160.f;
    }
    return root;
}

platform::GameObject& BuildCoupon(platform::GameObject& canvas) {
    platform::GameObject& root = HiddenGroup("Panel_InputCoupon", canvas, L::kCover);
    Panel_InputCoupon& coupon = root.AddComponent<Panel_InputCoupon>();
    coupon.imageDim = L::Image("imageDim", root, L::kCover);
    platform::GameObject& box = L::Group("popup", root, {700.f, 400.f});
    coupon.popup = box;
    coupon.inputField =
        platform::UiBuilder::Widget<platform::InputField>("inputField", box, {500.f, 80.f}, {0.f, 40.f});
    // Made with L::Button instead of Bound because the coupon's Awake adds the click listener;
    // binding it here too would run ClickDone twice for each click.
    coupon.buttonDone = L::Button("btnDone", box, {200.f, 70.f}, {0.f, -120.f});
    Bound(coupon, &Panel_InputCoupon::ClickClose, "btnClose", box, {320.f, 170.f});
    return root;
}

}  // namespace

void SettingsLayout::Build(LobbyController& lobby, platform::GameObject& panelCanvas) {
    platform::GameObject& root = HiddenGroup("PanelSetting", panelCanvas, L::kCover);
    PanelSetting& panel = root.AddComponent<PanelSetting>();
    panel.backDim = L::Image("backDim", root, L::kCover);
    platform::GameObject& right = L::Group("panelRight", root, {1000.f, 1080.f});
    panel.panelRight = right;
    panel.bgSmall = L::Image("bgSmall", right, {1000.f, 700.f}).gameObject();
    panel.bgLarge = L::Image("bgLarge", right, {1000.f, 1080.f}).gameObject();
    // Sits beside objSetting, not inside it, so it isn't switched off with the content when the
    // credits cover the screen. Centred at -480 and 120 high, it reaches down to -540, the lower
    // edge of the 1080 high panel.
    panel.bottom = L::Group("bottom", right, {1000.f, 120.f}, {0.f, -480.f});

    // Holds the controls apart from the backgrounds because the credits switch off exactly this
    // object.
    platform::GameObject& content = L::Group("objSetting", right, {1000.f, 1080.f});
    panel.objSetting = content;
    panel.buttonStwitchBgm = Switch(panel, &PanelSetting::ClickBGM, "btnBGM", content, {-250.f, 420.f});
    panel.buttonStwitchSound = Switch(panel, &PanelSetting::ClickSound, "btnSound", content, {0.f, 420.f});
    Bound(panel, &PanelSetting::ClickPush, "btnPush", content, {250.f, 420.f});
    platform::GameObject& row = L::Group("horizontalLayoutGroup", content, {1000.f, 100.f}, {0.f, 300.f});
    panel.horizontalLayoutGroup = row;
    // Steps of 220 between buttons 200 wide leave gaps of 20, centred on the row.
    Bound(panel, &PanelSetting::ClickMission, "btnMission", row, {-330.f, 0.f});
    Bound(panel, &PanelSetting::ClickNotice, "btnNotice", row, {-110.f, 0.f});
    Bound(panel, &PanelSetting::ClickCallCenter, "btnCallCenter", row, {110.f, 0.f});
    Bound(panel, &PanelSetting::ClickSynopsis, "btnSynopsis", row, {330.f, 0.f});
    Bound(panel, &PanelSetting::ClickSave, "btnSave", content, {-250.f, 180.f});
    Bound(panel, &PanelSetting::ClickLoad, "btnLoad", content, {0.f, 180.f});
    platform::Button& language =
        Bound(panel, &PanelSetting::ClickLanguage, "btnLanguage", content, {250.f, 180.f});
    // A child of the language button, so it moves and hides with it.
    panel.buttonLanguageText = L::Text("textLanguage", language.gameObject(), {180.f, 50.f});
    BuildAccount(panel, content);
    Bound(panel, &PanelSetting::ClickClose, "btnClose", content, {440.f, 500.f});

    // These three hang from the root and not from the content, so they don't depend on objSetting
    // being active.
    BuildLoadConfirmation(panel, root);
    BuildLanguage(panel, root);
    BuildLinkChooser(panel, root);
    // The screen is built as an argument, so it exists before its opener does. It must not be a
    // child of the content: Covered switches the content off while the credits are showing.
    Opener("btnCredit", content, {-250.f, 60.f}, BuildCredits(panel, panelCanvas));
    Opener("btnCoupon", content, {0.f, 60.f}, BuildCoupon(panelCanvas));
    lobby.panelSetting = panel;
    LobbyPopupsLayout::Build(lobby, panelCanvas);
}
