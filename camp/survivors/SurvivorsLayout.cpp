/*
 * Assembles the survivor tab under a view object it is given, and the row template of the survivor
 * grid. The helpers share one pattern: create an object, add its component, then store the parts
 * and click handlers in that component. BuildTab adds the tab and hub components first, because
 * the helpers need both to wire against. The hub then collects the slot grid, the detail card and
 * the camp summary, while the tab keeps the panels it switches between. Rows are not made here:
 * Register ties their builder to a key, and a row is built from it when that template is
 * instantiated.
 */
#include "camp/survivors/SurvivorsLayout.h"

#include <string>
#include <utility>

#include "camp/manage/CtrCampManages.h"
#include "camp/manage/CtrCampTopbar.h"
#include "camp/recruit/RecruitLayout.h"
#include "camp/survivors/CampManageSurvivor.h"
#include "camp/survivors/CampMgr_SurvivorMgr.h"
#include "camp/survivors/CampMgr_SurvivorUpgrade.h"
#include "camp/survivors/CtrPlayerDetail_LevelUp.h"
#include "camp/survivors/ProgressionLayout.h"
#include "camp/widgets/CampWidgetTemplates.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/scene/TemplateRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "title_lobby/ui/ScreenLayout.h"

namespace camp {

namespace {

using L = ScreenLayout;

// Yields the picture names icon_weapon_0 to icon_weapon_3 in BuildDetail.
constexpr int kWeaponTypes = 4;

// Returns the object it was given, so a part can be created, hidden and stored in a single
// expression.
platform::GameObject& Hidden(platform::GameObject& object) {
    object.SetActive(false);
    return object;
}

// A 48 by 48 badge that starts inactive, so it stays out of sight until its owning component turns
// it on.
platform::GameObject& Mark(std::string name, platform::GameObject& parent, platform::Vector2 anchored) {
    return Hidden(L::Image(std::move(name), parent, {48.f, 48.f}, anchored).gameObject());
}

// Builds the card directly into a fresh group instead of going through the template key. The
// lookup has to follow BuildPlayerCard, which is what adds the CtrPlayerCard component.
platform::GameObject& CardIn(platform::GameObject& parent, platform::Ref<CtrPlayerCard>& card) {
    platform::GameObject& object = L::Group("CtrPlayerCard", parent, {260.f, 360.f});
    CampWidgetTemplates::BuildPlayerCard(object);
    card = object.GetComponent<CtrPlayerCard>();
    return object;
}

// Builds one slot of a row. The place is both the horizontal position and the index into row.slot,
// so it must lie within 0 and kPerRow - 1.
void BuildSlot(platform::GameObject& parent, CampMgr_Survivor_Slots& row, int place) {
    // Place 0 lands at x = -150 and place 1 at x = 150. With slots 280 wide that leaves a gap of
    // 20 between neighbours.
    platform::GameObject& object = L::Group("slot" + std::to_string(place), parent, {280.f, 380.f},
                                            {-150.f + 300.f * static_cast<float>(place), 0.f});
    CampMgr_Survivor_Slot& slot = object.AddComponent<CampMgr_Survivor_Slot>();
    // The active, empty and locked looks cover the same 280 by 380 area and all start hidden, so a
    // new slot shows nothing until its state is applied.
    platform::GameObject& active = Hidden(L::Group("objActive", object, {280.f, 380.f}));
    slot.objActive = active;
    L::Bind(L::Button("btnCheck", active, {280.f, 380.f}), slot, &CampMgr_Survivor_Slot::ClickCheck);
    CardIn(active, slot.ctrPlayerCard);
    // Five units larger than the card area on each side, so a rim stays visible around the slot.
    slot.objFrameSelect = Hidden(L::Image("objFrameSelect", active, {290.f, 390.f}).gameObject());
    slot.objFrameInfection = Hidden(L::Image("objFrameInfection", active, {280.f, 380.f}).gameObject());
    slot.objIconInfection = Mark("objIconInfection", active, {-100.f, 150.f});
    slot.objIconDispatch = Mark("objIconDispatch", active, {100.f, 150.f});
    slot.objIconSelected = Mark("objIconSelected", active, {-100.f, -150.f});
    slot.objRedDot_Upgrade = Mark("objRedDot_Upgrade", active, {120.f, 170.f});
    slot.objEmpty = Hidden(L::Image("objEmpty", object, {280.f, 380.f}).gameObject());
    platform::GameObject& lock = Hidden(L::Group("objLock", object, {280.f, 380.f}));
    slot.objLock = lock;
    // Placed under objLock together with the cost and level texts, so that they appear and
    // disappear with the locked look.
    L::Bind(L::Button("btnAddSlot", lock, {280.f, 380.f}), slot, &CampMgr_Survivor_Slot::ClickAddSlot);
    slot.textSlotCost = L::Text("textSlotCost", lock, {160.f, 40.f}, {20.f, -20.f});
    slot.paramFoodInvenLevel =
        L::LocalizedText("paramFoodInvenLevel", lock, {260.f, 36.f}, {0.f, -80.f}, "slot_need_food_inven");
    slot.paramWaterInvenLevel =
        L::LocalizedText("paramWaterInvenLevel", lock, {260.f, 36.f}, {0.f, -120.f}, "slot_need_water_inven");
    row.slot[static_cast<std::size_t>(place)] = slot;
}

// Creates the grid with an empty contentPlayer. The caller still has to set survivorMgr.
CampMgr_Survivor_SlotMgr& BuildGrid(platform::GameObject& view) {
    platform::GameObject& object = L::Group("CampMgr_Survivor_SlotMgr", view, {640.f, 800.f}, {560.f, 0.f});
    CampMgr_Survivor_SlotMgr& grid = object.AddComponent<CampMgr_Survivor_SlotMgr>();
    grid.contentPlayer = L::Group("contentPlayer", object, {640.f, 800.f});
    return grid;
}

// Builds the stat texts in a column, 50 apart from y = 100 down to y = -100. The panelDetailInfo
// reference is left for BuildDetail, which has the view that panel is built in.
CtrPlayerDetail_Info& BuildStats(platform::GameObject& parent) {
    platform::GameObject& object = L::Group("CtrPlayerDetail_Info", parent, {500.f, 300.f}, {0.f, 60.f});
    CtrPlayerDetail_Info& stats = object.AddComponent<CtrPlayerDetail_Info>();
    stats.textDamage = L::Text("textDamage", object, {200.f, 40.f}, {100.f, 100.f});
    stats.textShotSpeed = L::Text("textShotSpeed", object, {200.f, 40.f}, {100.f, 50.f});
    stats.textPenetrationRate = L::Text("textPenetrationRate", object, {200.f, 40.f}, {100.f, 0.f});
    stats.textWasteFood = L::Text("textWasteFood", object, {200.f, 40.f}, {100.f, -50.f});
    stats.textWasteWater = L::Text("textWasteWater", object, {200.f, 40.f}, {100.f, -100.f});
    L::Bind(L::Button("btnMoreInfo", object, {80.f, 80.f}, {220.f, 120.f}), stats,
            &CtrPlayerDetail_Info::ClickMoreInfo);
    return stats;
}

// Builds the survivor figure with its action buttons. Two parts are completed by BuildDetail: the
// click of objUpgradeButton, whose handler belongs to the tab, and objPlayerOutButton_Skill, which
// sits in the skill page.
CampMgr_SurvivorDetail_Player& BuildFigure(platform::GameObject& parent, CampMgr_SurvivorMgr& hub) {
    platform::GameObject& object =
        L::Group("CampMgr_SurvivorDetail_Player", parent, {300.f, 600.f}, {-260.f, 0.f});
    CampMgr_SurvivorDetail_Player& figure = object.AddComponent<CampMgr_SurvivorDetail_Player>();
    figure.survivorMgr = hub;
    CardIn(object, figure.ctrPlayerCard);
    figure.objFrameInfection = Hidden(L::Image("objFrameInfection", object, {280.f, 380.f}).gameObject());
    figure.objIconInfection = Mark("objIconInfection", object, {-100.f, 150.f});
    figure.objIconSelected = Mark("objIconSelected", object, {-100.f, -150.f});
    figure.fxCure = Hidden(L::Group("fxCure", object, {300.f, 400.f}));
    // The vaccine button, the ad button and objDefaultButtons are all centred on (0, -240), so one
    // of them at a time should be active; the default buttons start out visible. Both heal buttons
    // call the same ClickHeal, so the click itself does not tell which one was pressed.
    platform::GameObject& heal =
        Hidden(L::Bind(L::Button("objIconInfection_Vaccine", object, {200.f, 70.f}, {0.f, -240.f}), figure,
                       &CampMgr_SurvivorDetail_Player::ClickHeal)
                   .gameObject());
    figure.objIconInfection_Vaccine = heal;
    figure.textCountVaccine = L::Text("textCountVaccine", heal, {40.f, 40.f}, {70.f, 0.f});
    figure.objIconInfection_Ad =
        Hidden(L::Bind(L::Button("objIconInfection_Ad", object, {200.f, 70.f}, {0.f, -240.f}), figure,
                       &CampMgr_SurvivorDetail_Player::ClickHeal)
                   .gameObject());
    platform::GameObject& buttons = L::Group("objDefaultButtons", object, {300.f, 80.f}, {0.f, -240.f});
    figure.objDefaultButtons = buttons;
    // Three looks of the leader control share one spot. This one is a button and starts visible;
    // the other two are plain pictures without a handler and start hidden.
    figure.objLeaderButton_Select =
        L::Bind(L::Button("objLeaderButton_Select", buttons, {140.f, 70.f}, {-75.f, 0.f}), figure,
                &CampMgr_SurvivorDetail_Player::ClickLeader)
            .gameObject();
    figure.objLeaderButton_Leader =
        Hidden(L::Image("objLeaderButton_Leader", buttons, {140.f, 70.f}, {-75.f, 0.f}).gameObject());
    figure.objLeaderButton_Dim =
        Hidden(L::Image("objLeaderButton_Dim", buttons, {140.f, 70.f}, {-75.f, 0.f}).gameObject());
    figure.objUpgradeButton = L::Button("objUpgradeButton", buttons, {140.f, 70.f}, {75.f, 0.f});
    // Parented to the upgrade button, so the dot moves and hides with it.
    figure.objRedDot_Upgrade = Mark("objRedDot_Upgrade", figure.objUpgradeButton->gameObject(), {60.f, 30.f});
    figure.objPlayerOutButton = L::Bind(L::Button("objPlayerOutButton", object, {80.f, 60.f}, {110.f, 260.f}),
                                        figure, &CampMgr_SurvivorDetail_Player::ClickExile)
                                    .gameObject();
    return figure;
}

// Builds the detail card and links it to the hub, the tab and the camp panel. The figure comes
// first because the upgrade binding and the second exile button need it.
void BuildDetail(platform::GameObject& view, CampManageSurvivor& tab, CampMgr_SurvivorMgr& hub,
                 CtrCampManages& panel) {
    platform::GameObject& object = L::Group("CampMgr_SurvivorDetail", view, {1000.f, 800.f}, {-360.f, 0.f});
    CampMgr_SurvivorDetail& card = object.AddComponent<CampMgr_SurvivorDetail>();
    hub.playerDetail = card;
    CampMgr_SurvivorDetail_Player& figure = BuildFigure(object, hub);
    card.playerDetail = figure;
    L::Bind(*figure.objUpgradeButton, tab, &CampManageSurvivor::ClickUpgrade);

    platform::GameObject& detail = L::Group("leftTapDetail", object, {500.f, 600.f}, {250.f, 0.f});
    tab.leftTapDetail = detail;
    CampMgr_SurvivorDetail_Info& info = detail.AddComponent<CampMgr_SurvivorDetail_Info>();
    card.playerDetailInfo = info;
    // Pushed in ascending order, so a picture's position in the list equals the number in its
    // name.
    for (int type = 0; type < kWeaponTypes; ++type) {
        info.spriteWeapons.push_back(platform::Sprite{"icon_weapon_" + std::to_string(type)});
    }
    info.imgWeapon = L::Image("imgWeapon", detail, {64.f, 64.f}, {-200.f, 250.f});
    CtrPlayerDetail_Info& stats = BuildStats(detail);
    info.ctrDetailInfo = stats;
    // Built in the survivor view rather than in the 500 by 600 detail group.
    stats.panelDetailInfo = RecruitLayout::BuildPlayerInfo(view);
    CtrPlayerDetail_LevelUp& levelUp = ProgressionLayout::BuildLevelUp(detail);
    info.ctrLevelup = levelUp;
    // The camp panel and the detail info refer to the same level-up component; there is no second
    // copy to keep in step.
    panel.ctrPlayerLevelUp = levelUp;

    // Takes exactly the area of leftTapDetail and starts hidden, which makes the detail page the
    // open one. BuildColumn sets the sub-tab buttons to match.
    platform::GameObject& skills = Hidden(L::Group("rightTapSkill", object, {500.f, 600.f}, {250.f, 0.f}));
    tab.rightTapSkill = skills;
    // Needs the kDetailSkill template to be registered beforehand. If no object comes back,
    // playerDetailSkill stays unset and the rest of the page is still built.
    if (platform::GameObject* list =
            platform::Object::Instantiate(std::string(CampWidgetTemplates::kDetailSkill), &skills)) {
        card.playerDetailSkill = list->GetComponent<CtrPlayerDetail_Skill>();
    }
    figure.objPlayerOutButton_Skill =
        L::Bind(L::Button("objPlayerOutButton_Skill", skills, {80.f, 60.f}, {200.f, 260.f}), figure,
                &CampMgr_SurvivorDetail_Player::ClickExile)
            .gameObject();
    L::Bind(L::Button("btnSkillInfo", skills, {60.f, 60.f}, {120.f, 260.f}), tab,
            &CampManageSurvivor::ClickSkillInfo);
    // The info button outside the popup and the close button inside it share ClickSkillInfo, so
    // the click alone does not say whether to open or close.
    tab.skillInfoPopup = Hidden(L::Group("skillInfoPopup", skills, {480.f, 400.f}));
    L::Bind(L::Button("btnClose", *tab.skillInfoPopup, {60.f, 60.f}, {200.f, 170.f}), tab,
            &CampManageSurvivor::ClickSkillInfo);
}

// Builds the camp summary strip, its three texts 300 apart around the centre, and hands it to the
// hub.
void BuildSummary(platform::GameObject& view, CampMgr_SurvivorMgr& hub) {
    platform::GameObject& object =
        L::Group("CampMgr_SurvivorResourceInfo", view, {1000.f, 80.f}, {-360.f, -380.f});
    CampMgr_SurvivorResourceInfo& summary = object.AddComponent<CampMgr_SurvivorResourceInfo>();
    summary.textDefenceRate = L::Text("textDefenceRate", object, {200.f, 40.f}, {-300.f, 0.f});
    summary.textWasteFood = L::Text("textWasteFood", object, {200.f, 40.f}, {0.f, 0.f});
    summary.textWasteWater = L::Text("textWasteWater", object, {200.f, 40.f}, {300.f, 0.f});
    hub.resourceInfo = summary;
}

void BuildColumn(platform::GameObject& view, CampManageSurvivor& tab) {
    platform::GameObject& column = L::Group("leftTapPanel", view, {200.f, 800.f});
    // Read, change and write back, so that x becomes the survivor view's column position while the
    // y set by the group is kept.
    platform::Vector2 place = column.transform().anchoredPosition();
    place.x = CampManageSurvivor::kColumnSurvivorX;
    column.transform().anchoredPosition(place);
    tab.leftTapPanel = column;
    platform::Button& detail = L::Bind(L::Button("btnTapDetail", column, {180.f, 100.f}, {0.f, 100.f}), tab,
                                       &CampManageSurvivor::ClickTap_Detail);
    platform::Button& skill = L::Bind(L::Button("btnTapSkill", column, {180.f, 100.f}, {0.f, -20.f}), tab,
                                      &CampManageSurvivor::ClickTap_Skill);
    // Relies on the buttons carrying an Image on their own object: leftTapImg is dereferenced just
    // below without a test.
    tab.leftTapImg = detail.gameObject().GetComponent<platform::Image>();
    tab.rightTapImg = skill.gameObject().GetComponent<platform::Image>();
    // The detail sub-tab is open: its button takes no touches.
    tab.leftTapImg->raycastTarget(false);
}

}  // namespace

// Only the row gets a key. The tab itself is built by a direct call to BuildTab.
void SurvivorsLayout::Register(platform::TemplateRegistry& templates) {
    templates.Register(std::string(CampMgr_Survivor_Slots::kTemplate), &BuildSlotsRow);
}

void SurvivorsLayout::BuildSlotsRow(platform::GameObject& root) {
    root.transform().sizeDelta({640.f, 400.f});
    CampMgr_Survivor_Slots& row = root.AddComponent<CampMgr_Survivor_Slots>();
    for (int place = 0; place < CampMgr_Survivor_Slots::kPerRow; ++place) {
        BuildSlot(root, row, place);
    }
}

// Wires the whole tab. The hub and the tab refer to each other, as do the hub and the grid, so
// both directions have to be set here.
void SurvivorsLayout::BuildTab(platform::GameObject& view, CtrCampManages& panel, CtrCampTopbar& bar) {
    // Built hidden: its components wake at the tab's first showing, which builds the grid.
    view.SetActive(false);
    CampManageSurvivor& tab = view.AddComponent<CampManageSurvivor>();
    CampMgr_SurvivorMgr& hub = view.AddComponent<CampMgr_SurvivorMgr>();
    tab._CtrCampTopbar = bar;
    tab.survivorMgr = hub;
    hub.CampMgrSurvivor = tab;
    hub.topBar = bar;
    BuildColumn(view, tab);
    platform::GameObject& survivors = L::Group("panelSuvivor", view, {1920.f, 900.f});
    tab.panelSuvivor = survivors;
    CampMgr_Survivor_SlotMgr& grid = BuildGrid(survivors);
    grid.survivorMgr = hub;
    hub.slotMgr = grid;
    BuildDetail(survivors, tab, hub, panel);
    BuildSummary(survivors, hub);
    platform::GameObject& upgrade = Hidden(L::Group("panelUpgrade", view, {1920.f, 900.f}));
    // Only x changes: the promotion view is parked at kUpgradeOutX, and it is inactive as well.
    platform::Vector3 out = upgrade.transform().localPosition();
    out.x = CampManageSurvivor::kUpgradeOutX;
    upgrade.transform().localPosition(out);
    tab.panelUpgrade = upgrade;
    panel.ctrUpgadeDetail = ProgressionLayout::BuildPromotion(upgrade, tab);
    // The back button belongs to the top bar. If the reference or its Button component is absent,
    // the tab is still completed, just without that handler.
    if (platform::GameObject* back = bar.buttonBackSuvivor.get()) {
        if (platform::Button* button = back->GetComponent<platform::Button>()) {
            L::Bind(*button, tab, &CampManageSurvivor::ClickBackSuvivor);
        }
    }
    panel.ctrPlayerUpgrade = tab;
}

}  // namespace camp
