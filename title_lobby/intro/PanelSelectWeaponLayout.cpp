/*
 * Registers and builds the snapping weapon panel: a sideways scroll list of items, a select button
 * and the hidden survivor card. Build enters each item in two lists, the panel's and the snap's.
 * The snap then gets the scroll, the content, a centre marker and the panel, which links scrolling
 * to the choice, and both buttons are bound to the panel.
 */
#include "title_lobby/intro/PanelSelectWeaponLayout.h"

#include <string>

#include "battle/result/PanelFindPlayer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/TemplateRegistry.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollView.h"
#include "title_lobby/intro/GunSelectScene.h"
#include "title_lobby/intro/PanelSelectWeapon.h"
#include "title_lobby/intro/PanelSelectWeapon_Item.h"
#include "title_lobby/intro/PanelSelectWeapon_ScrollRectSnap.h"
#include "title_lobby/ui/ScreenLayout.h"

namespace {

using L = ScreenLayout;

}  // namespace

void PanelSelectWeaponLayout::Register(platform::TemplateRegistry& templates) {
    templates.Register(std::string(kTemplate), &Build);
}

void PanelSelectWeaponLayout::Build(platform::GameObject& root) {
    root.transform().sizeDelta(L::kCover);
    PanelSelectWeapon& weapons = root.AddComponent<PanelSelectWeapon>();
    platform::GameObject& viewport = L::Group("scroll", root, {1600.f, 600.f});
    platform::ScrollView& scroll = viewport.AddComponent<platform::ScrollView>();
    scroll.vertical(false);
    // The list's origin lies half a step left of the first item, so that a snap centres its item.
    platform::GameObject& content = L::Group("content", viewport, {kSpacing * kItems, 600.f});
    scroll.content(&content);
    PanelSelectWeapon_ScrollRectSnap& snap = viewport.AddComponent<PanelSelectWeapon_ScrollRectSnap>();
    for (int n = 0; n < kItems; ++n) {
        // Item n sits at n and a half steps: item 0 at half of kSpacing, item 2 at two and a half.
        // Being 40 narrower than a step, neighbours keep a gap of 40.
        platform::GameObject& item = L::Group("Item_" + std::to_string(n), content, {kSpacing - 40.f, 500.f},
                                              {kSpacing / 2.f + kSpacing * static_cast<float>(n), 0.f});
        PanelSelectWeapon_Item& look = item.AddComponent<PanelSelectWeapon_Item>();
        look.objEnable =
            L::Image("enable", item, {kSpacing - 40.f, 500.f}, {}, "weapon_on_" + std::to_string(n))
                .gameObject();
        look.objDisable =
            L::Image("disable", item, {kSpacing - 40.f, 500.f}, {}, "weapon_off_" + std::to_string(n))
                .gameObject();
        // Both lists are filled in the same pass, so index n means the same weapon in each; it is
        // also the gun index that PanelSelectWeapon gives to FirstSurvivor.
        weapons.listItem.emplace_back(look);
        snap.bttn.emplace_back(item);
    }
    snap.scroll = scroll;
    snap.panel = content;
    snap.center = L::Group("center", viewport, {10.f, 10.f});
    snap.panelSelectWeapon = weapons;
    platform::Button& select = L::Button("btnSelect", root, {300.f, 90.f}, {0.f, -380.f}, "선택");
    L::Bind(select, weapons, &PanelSelectWeapon::ClickSelect);
    weapons.buttonSelect = select;
    // Added after the list and the select button, so it lies over them once shown.
    const GunSelectScene::SurvivorCard card = GunSelectScene::BuildSurvivorCard(root);
    weapons.panelFindPlayer = *card.panel;
    L::Bind(*card.ok, weapons, &PanelSelectWeapon::ClickPlayerOK);
}
