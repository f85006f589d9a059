/*
 * Builds three object trees in code and registers each builder under the key of its class. A
 * builder switches its root off, adds the component, then creates the children, storing them in
 * the component's fields or binding their clicks to its methods. Looks that exclude each other,
 * such as the login, empty and list pages, are stacked at one position with a single one left on,
 * and the components switch between them later.
 */
#include "camp/friends/FriendsLayout.h"

#include <string>

#include "camp/friends/PanelFriends.h"
#include "camp/friends/PanelFriends_Item.h"
#include "camp/friends/PanelFriends_RewardItem.h"
#include "camp/friends/PanelFriends_SpecialRewardItem.h"
#include "camp/friends/PanelSurvivor.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/TemplateRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/LocalizedText.h"
#include "platform/ui/Text.h"
#include "title_lobby/ui/ScreenLayout.h"

namespace {

using L = ScreenLayout;

// Switches the object off and hands it back, so it can be hidden in the same expression that
// creates or stores it.
platform::GameObject& Hidden(platform::GameObject& object) {
    object.SetActive(false);
    return object;
}

void BuildMilestone(platform::GameObject& parent, int index, PanelFriends& panel) {
    // Places the milestones 300 apart: index 0 at -750, index 1 at -450, index 2 at -150. Each is
    // 280 wide, which leaves a gap of 20.
    const float x = -750.f + 300.f * static_cast<float>(index);
    platform::GameObject& object =
        L::Group("rewardItem" + std::to_string(index), parent, {280.f, 300.f}, {x, 0.f});
    PanelFriends_RewardItem& item = object.AddComponent<PanelFriends_RewardItem>();
    // The item carries its own index from the start; PanelFriends passes the same number again
    // when it fills the item, so the two must agree.
    item.indexReward_Friend = index;
    item.paramFriendCount = L::LocalizedText("paramFriendCount", object, {260.f, 40.f}, {0.f, 110.f},
                                             FriendsLayout::kFriendCountTerm);
    item.paramBulletCount = L::LocalizedText("paramBulletCount", object, {260.f, 40.f}, {0.f, 60.f},
                                             FriendsLayout::kBulletCountTerm);
    // The locked look, the claim button and the finished look share one spot. Only the locked one
    // stays on, so a milestone that has not been filled in yet offers nothing to claim.
    platform::GameObject& locked = L::Group("objButton_Disable", object, {240.f, 80.f}, {0.f, -90.f});
    item.objButton_Disable = locked;
    item.textProcessInfo = L::Text("textProcessInfo", locked, {200.f, 40.f});
    platform::Button& claim = L::Button("objButton_Enable", object, {240.f, 80.f}, {0.f, -90.f}, "받기");
    L::Bind(claim, item, &PanelFriends_RewardItem::ClickReward);
    item.objButton_Enable = Hidden(claim.gameObject());
    item.objButton_Finish = Hidden(L::Group("objButton_Finish", object, {240.f, 80.f}, {0.f, -90.f}));
    // The index is not checked here, so the loop in BuildPanel must not run past the size of
    // rewardItems.
    panel.rewardItems[static_cast<std::size_t>(index)] = item;
}

// Unlike a milestone, this reward has no finished look: once it is claimed,
// PanelFriends::CheckFriendMission hides the whole object.
void BuildSpecialReward(platform::GameObject& parent, PanelFriends& panel) {
    platform::GameObject& object = L::Group("specialReward", parent, {400.f, 300.f}, {700.f, 250.f});
    PanelFriends_SpecialRewardItem& special = object.AddComponent<PanelFriends_SpecialRewardItem>();
    special.textProcessInfo = L::Text("textProcessInfo", object, {300.f, 40.f}, {0.f, 100.f});
    special.objButton_Disable = L::Group("objButton_Disable", object, {240.f, 80.f}, {0.f, -90.f});
    platform::Button& claim = L::Button("objButton_Enable", object, {240.f, 80.f}, {0.f, -90.f}, "받기");
    L::Bind(claim, special, &PanelFriends_SpecialRewardItem::ClickReward);
    special.objButton_Enable = Hidden(claim.gameObject());
    panel.specialReward = special;
}

}  // namespace

void FriendsLayout::Register(platform::TemplateRegistry& templates) {
    templates.Register(PanelFriends::kTemplate, &BuildPanel);
    templates.Register(PanelFriends_Item::kTemplate, &BuildItem);
    templates.Register(PanelSurvivor::kTemplate, &BuildSurvivorPanel);
}

void FriendsLayout::BuildPanel(platform::GameObject& root) {
    // Switched off before the component is added, so the panel's fields can be filled before it is
    // first shown.
    root.SetActive(false);
    root.transform().sizeDelta({1800.f, 1000.f});
    PanelFriends& panel = root.AddComponent<PanelFriends>();
    platform::GameObject& login = L::Group("objLoginPage", root, {1600.f, 500.f}, {0.f, 150.f});
    panel.objLoginPage = login;
    L::Bind(L::Button("btnFBLogin", login, {400.f, 100.f}, {}, "로그인"), panel, &PanelFriends::ClickFBLogin);
    // The three pages cover the same area. Login is the one left on, which is also the page
    // PanelFriends::SetData returns to.
    panel.objNoneList = Hidden(L::Group("objNoneList", root, {1600.f, 500.f}, {0.f, 150.f}));
    platform::GameObject& list = Hidden(L::Group("objFriendList", root, {1600.f, 500.f}, {0.f, 150.f}));
    panel.objFriendList = list;
    // Reserved for friend entries: PanelFriends::ClearEntries destroys each child it finds here,
    // so nothing permanent may be placed under it.
    panel.friendContents = L::Group("friendContents", list, {1200.f, 500.f});
    platform::GameObject& milestones = L::Group("rewardItems", root, {1800.f, 300.f}, {0.f, -300.f});
    // Runs over FriendRules::kMilestones, so a further milestone needs no new layout code but does
    // need room in the 1800 wide row and a place in rewardItems.
    for (int index = 0; index < FriendRules::kMilestones; ++index) {
        BuildMilestone(milestones, index, panel);
    }
    BuildSpecialReward(root, panel);
    L::Bind(L::Button("btnInviteMsg", root, {300.f, 80.f}, {-700.f, 450.f}, "초대"), panel,
            &PanelFriends::ClickInviteMsg);
    L::Bind(L::Button("btnClose", root, {80.f, 80.f}, {860.f, 460.f}), panel, &PanelFriends::ClosePanel);
}

void FriendsLayout::BuildItem(platform::GameObject& root) {
    root.SetActive(false);
    root.transform().sizeDelta({1100.f, 100.f});
    PanelFriends_Item& item = root.AddComponent<PanelFriends_Item>();
    item.imgIcon = L::Image("imgIcon", root, {80.f, 80.f}, {-480.f, 0.f}, "friend_icon");
    item.textName = L::Text("textName", root, {500.f, 50.f}, {-150.f, 0.f});
    platform::Button& send = L::Button("objBtnReward", root, {200.f, 80.f}, {420.f, 0.f}, "선물");
    L::Bind(send, item, &PanelFriends_Item::ClickReward);
    item.objBtnReward = send.gameObject();
    // Lies exactly over the send button, with the same size and position, so swapping the two does
    // not shift the entry.
    item.objBtnReward_Disable = Hidden(L::Group("objBtnReward_Disable", root, {200.f, 80.f}, {420.f, 0.f}));
}

void FriendsLayout::BuildSurvivorPanel(platform::GameObject& root) {
    root.SetActive(false);
    root.transform().sizeDelta(L::kCover);
    PanelSurvivor& panel = root.AddComponent<PanelSurvivor>();
    L::Bind(L::Button("btnClose", root, {100.f, 100.f}, {-880.f, 480.f}), panel, &PanelSurvivor::ClosePanel);
}
