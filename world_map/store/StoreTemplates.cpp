/*
 * Builds the whole store screen in code: background, header, three tabs with their entries, and
 * the popup for buying with bullets. BuildStore creates the screen component early, because the
 * helpers it calls next write their widgets into it or bind clicks to it. Tab numbers serve
 * directly as indexes into the screen's buttons and panels, so the two lists and the numbers used
 * by PanelStoreScreen must stay in step. Entries come from StoreCatalog rows, each placed on a
 * grid by its position in the list.
 */
#include "world_map/store/StoreTemplates.h"

#include <string>

#include "platform/scene/GameObject.h"
#include "platform/scene/TemplateRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LocalizedText.h"
#include "platform/ui/Text.h"
#include "title_lobby/ui/ScreenLayout.h"
#include "world_map/rules/StoreCatalog.h"
#include "world_map/store/ListItem_Item.h"
#include "world_map/store/ListItem_Item_Bullet.h"
#include "world_map/store/PanelMoreCap_Store.h"
#include "world_map/store/PanelStoreScreen.h"
#include "world_map/store/PanelStore_Bullet.h"
#include "world_map/store/PanelStore_Item.h"
#include "world_map/store/PanelStore_ResourceInfo.h"
#include "world_map/store/PanelStore_Upgrade.h"
#include "world_map/store/upgrade/UpgradeTabTemplate.h"

namespace {

using platform::GameObject;
using platform::Vector2;
using L = ScreenLayout;

constexpr Vector2 kScreen{1334.f, 750.f};
constexpr Vector2 kEntry{280.f, 380.f};
constexpr int kColumns = 4;

// Fills rows of four from the left, going down. Index 5 is column 1, row 1, which gives x = -450 +
// 300 = -150 and y = 150 - 400 = -250. The steps of 300 and 400 leave 20 units between entries of
// 280 by 380.
Vector2 EntryPlace(int index) {
    const auto column = static_cast<float>(index % kColumns);
    const auto row = static_cast<float>(index / kColumns);
    return {-450.f + 300.f * column, 150.f - 400.f * row};
}

// The entry's children in the order the entries rely on: icon, title, button (its label, then the price),
// wait group (its backdrop, then the countdown).
struct EntryParts {
    GameObject* root = nullptr;
    platform::LocalizedText* title = nullptr;
    platform::Button* button = nullptr;
    GameObject* wait = nullptr;
    platform::Text* countdown = nullptr;
};

EntryParts Entry(std::string name, GameObject& parent, int index, const std::string& term) {
    EntryParts parts;
    parts.root = &L::Group(std::move(name), parent, kEntry, EntryPlace(index));
    // The icon takes no raycasts, so it cannot catch a press; the wait backdrop further down is
    // set the same way.
    L::Image("icon", *parts.root, {160.f, 160.f}, {0.f, 60.f}).raycastTarget(false);
    parts.title = &L::LocalizedText("textItemTitle", *parts.root, {260.f, 50.f}, {0.f, -60.f}, term);
    parts.button = &L::Button("objButtonOK", *parts.root, {220.f, 70.f}, {0.f, -140.f}, "구매");
    L::Text("textPrice", parts.button->gameObject(), {200.f, 40.f});
    // Has the size and place of the button, because the countdown stands in for it during a wait.
    // It starts hidden, so a new entry shows its button.
    parts.wait = &L::Group("objWait", *parts.root, {220.f, 70.f}, {0.f, -140.f});
    L::Image("bg", *parts.wait, {220.f, 70.f}).raycastTarget(false);
    parts.countdown = &L::Text("textTime", *parts.wait, {200.f, 40.f});
    parts.wait->SetActive(false);
    return parts;
}

void BulletEntry(const StoreCatalog::BulletEntry& row, int index, GameObject& tab, PanelStore_Bullet& panel) {
    const EntryParts parts = Entry("bullet" + std::to_string(index), tab, index, row.term);
    ListItem_Item_Bullet& item = parts.root->AddComponent<ListItem_Item_Bullet>();
    // Copied from the tab panel, so BuildStore has to set the panel's own panelStore before it
    // adds entries.
    item.panelStore = panel.panelStore;
    item.type = row.type;
    item.amount = row.amount;
    item.amount02 = row.amount02;
    item.waitTime = row.waitTime;
    item.textTitle = *parts.title;
    item.objButtonOK = *parts.button;
    item.objWait = *parts.wait;
    item.textTime = *parts.countdown;
    // PanelStore_Bullet refreshes what is in this list, so an entry left out would not be updated
    // when the tab is shown.
    panel.items.emplace_back(item);
    // A row that fails the check is still built and merely hidden. It keeps its index, so the
    // entries after it do not move up and its place on the grid stays empty.
    if (!StoreCatalog::Valid(row)) {
        parts.root->SetActive(false);
    }
}

// The button and wait group are found by the entry itself, by their place among its children.
void ItemEntry(const StoreCatalog::ItemEntry& row, int index, GameObject& tab, PanelStoreScreen& store) {
    const EntryParts parts = Entry("item" + std::to_string(index), tab, index, row.term);
    ListItem_Item& item = parts.root->AddComponent<ListItem_Item>();
    item.panelStore = store;
    item.type = row.type;
    item.price = row.price;
    item.amount = row.amount;
    item.waitTime = row.waitTime;
    // Only the title is handed over from the parts; the rest depends on the child order that Entry
    // creates, so reordering there breaks item entries.
    item.textItemTitle = *parts.title;
    if (!StoreCatalog::Valid(row)) {
        parts.root->SetActive(false);
    }
}

void MoreCap(GameObject& root, PanelStoreScreen& store) {
    GameObject& popup = L::Group("PanelMoreCap_Store", root, kScreen);
    L::Image("dim", popup, L::kCover, {}, "Bg_Dim");
    L::LocalizedText("textTitle", popup, {600.f, 60.f}, {0.f, 120.f},
                     "병뚜껑이 부족합니다. 강화 총알로 구매할까요?");
    // listItem stays empty here. ClickBuy buys through it, so it has to be set to the entry
    // concerned before the popup is used.
    PanelMoreCap_Store& more = popup.AddComponent<PanelMoreCap_Store>();
    more.textCountCap = L::Text("textCountCap", popup, {200.f, 50.f}, {-120.f, 30.f});
    more.textCountBullet = L::Text("textCountBullet", popup, {200.f, 50.f}, {120.f, 30.f});
    L::Bind(L::Button("btnBuy", popup, {200.f, 70.f}, {120.f, -100.f}, "구매"), more,
            &PanelMoreCap_Store::ClickBuy);
    L::Bind(L::Button("btnCancel", popup, {200.f, 70.f}, {-120.f, -100.f}, "취소"), more,
            &PanelMoreCap_Store::ClickCancel);
    // Starts hidden; SetCapCount turns it on once the price is known, and both buttons turn it off
    // again.
    popup.SetActive(false);
    store.panelMoreCap = more;
}

GameObject& Tab(std::string name, GameObject& content) {
    GameObject& tab = L::Group(std::move(name), content, kScreen);
    // Each tab starts hidden, and ButtonAction later shows the one that is chosen.
    tab.SetActive(false);
    return tab;
}

void Header(GameObject& topBar, PanelStoreScreen& store) {
    // The component sits on the bar itself, so the counters live exactly as long as the header
    // they are shown in.
    PanelStore_ResourceInfo& info = topBar.AddComponent<PanelStore_ResourceInfo>();
    info.textCountVip = L::Text("textCountVip", topBar, {140.f, 50.f}, {150.f, 0.f});
    info.textCountBullet = L::Text("textCountBullet", topBar, {140.f, 50.f}, {320.f, 0.f});
    info.textCountCap = L::Text("textCountCap", topBar, {140.f, 50.f}, {490.f, 0.f});
    store.resourceInfo = info;
    L::Bind(L::Button("btnVipInfo", topBar, {50.f, 50.f}, {60.f, 0.f}), store,
            &PanelStoreScreen::ClickVipInfo);
    L::Bind(L::Button("btnClose", topBar, {80.f, 80.f}, {-600.f, 0.f}), store, &PanelStoreScreen::ClosePanel);
}

void TabButton(int tab, const char* term, GameObject& topBar, PanelStoreScreen& store) {
    platform::Button& button = L::Button("btnTab" + std::to_string(tab), topBar, {160.f, 70.f},
                                         {-450.f + 170.f * static_cast<float>(tab), 0.f}, term);
    // A lambda is used because ButtonAction needs the tab number, while the handlers given to
    // L::Bind here take no argument. It holds a Ref, so a press after the screen is gone does
    // nothing.
    button.onClick.AddListener([ref = platform::Ref<PanelStoreScreen>(store), tab] {
        if (PanelStoreScreen* live = ref.get()) {
            live->ButtonAction(tab);
        }
    });
    // Indexing does not grow the vector, so BuildStore must resize buttons before this runs. The
    // button's object must also carry an Image, since the result is dereferenced unchecked;
    // ButtonAction swaps the sprite on that Image.
    store.buttons[static_cast<std::size_t>(tab)] = *button.gameObject().GetComponent<platform::Image>();
}

#ifdef CAMPZ_DEBUG_OPTIONS
void TestButtons(GameObject& content, PanelStoreScreen& store) {
    GameObject& strip = L::Group("testButtons", content, {600.f, 60.f}, {0.f, -340.f});
    using Handler = void (PanelStoreScreen::*)();
    const Handler handlers[] = {&PanelStoreScreen::ClickTestCode_01, &PanelStoreScreen::ClickTestCode_02,
                                &PanelStoreScreen::ClickTestCode_03, &PanelStoreScreen::ClickTestCode_04};
    // The count has to match the handlers array. The buttons sit at x = -225, -75, 75 and 225,
    // centred on the strip, and k = 0 makes btnTest01 call ClickTestCode_01.
    for (int k = 0; k < 4; ++k) {
        L::Bind(L::Button("btnTest0" + std::to_string(k + 1), strip, {130.f, 50.f},
                          {-225.f + 150.f * static_cast<float>(k), 0.f}, "TEST " + std::to_string(k + 1)),
                store, handlers[k]);
    }
}
#endif

}  // namespace

void StoreTemplates::Register(platform::TemplateRegistry& templates) {
    // Hands over the builder as a function pointer; nothing is built at this point.
    templates.Register(std::string(PanelStore::kTemplate), &BuildStore);
}

void StoreTemplates::BuildStore(GameObject& root) {
    root.name("PanelStore");
    root.transform().sizeDelta(kScreen);
    platform::Image& background = L::Image("background", root, L::kCover, {}, "Bg_Dim");
    GameObject& topBar = L::Group("topBar", root, {1334.f, 90.f}, {0.f, 330.f});
    GameObject& content = L::Group("contentObject", root, kScreen);
    GameObject& korean = L::LocalizedText("objKoreaInfo", content, {800.f, 40.f}, {0.f, -300.f},
                                          "확률형 아이템이 포함되어 있지 않습니다.")
                             .gameObject();
    // Hidden until FirstShow decides by the current language whether the notice is shown.
    korean.SetActive(false);

    PanelStoreScreen& store = root.AddComponent<PanelStoreScreen>();
    // Awake measures topBar and contentObject to learn where the slide ends, so these references
    // must be in place by the time it runs.
    store.background = background;
    store.topBar = topBar;
    store.contentObject = content;
    store.objKoreaInfo = korean;
    store.spriteDefault = platform::Sprite{"Store_Tab_Default"};
    store.spriteActive = platform::Sprite{"Store_Tab_Active"};
    // Four slots for three tabs, so that tab n is found at index n. Slot 0 stays empty, and the
    // loops over these lists have to cope with that.
    store.buttons.resize(4);
    store.panels.resize(4);
    Header(topBar, store);
    TabButton(1, "업그레이드", topBar, store);
    TabButton(2, "아이템", topBar, store);
    TabButton(3, "강화 총알", topBar, store);

    GameObject& upgrades = Tab("PanelStore_Upgrade", content);
    upgrades.AddComponent<PanelStore_Upgrade>();
    UpgradeTabTemplate::Build(upgrades, store);
    store.panels[1] = upgrades;
    GameObject& items = Tab("PanelStore_Item", content);
    items.AddComponent<PanelStore_Item>();
    store.panels[2] = items;
    // Counts every row, hidden ones included, so a row's place depends only on its position in the
    // catalog.
    int entry = 0;
    for (const StoreCatalog::ItemEntry& row : StoreCatalog::ItemTab()) {
        ItemEntry(row, entry++, items, store);
    }
    GameObject& bullets = Tab("PanelStore_Bullet", content);
    PanelStore_Bullet& bulletTab = bullets.AddComponent<PanelStore_Bullet>();
    // Set before the loop below, because each bullet entry copies it.
    bulletTab.panelStore = store;
    store.panels[3] = bullets;
    // Starts again from 0, since the bullet tab has a grid of its own.
    int index = 0;
    for (const StoreCatalog::BulletEntry& row : StoreCatalog::BulletTab()) {
        BulletEntry(row, index++, bullets, bulletTab);
    }
    // Added to the root and not to a tab, so switching tabs does not hide the popup.
    MoreCap(root, store);
#ifdef CAMPZ_DEBUG_OPTIONS
    TestButtons(content, store);
#endif
}
