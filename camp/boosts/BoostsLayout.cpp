/*
 * Builds the object trees of the two boost widgets and registers each builder under its template
 * key. A builder hides the root, places it, adds the widget component and then hands it the child
 * objects it will write to.
 */
#include "camp/boosts/BoostsLayout.h"

#include <string>

#include "camp/boosts/CtrBulletBuff.h"
#include "camp/boosts/CtrExpBuff.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/TemplateRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "title_lobby/ui/ScreenLayout.h"

namespace {

using L = ScreenLayout;

constexpr platform::Vector2 kWidgetSize{200.f, 60.f};

}  // namespace

// The keys belong to the lobby's global classes, while the builders add the camp classes derived
// from them.
void BoostsLayout::Register(platform::TemplateRegistry& templates) {
    templates.Register(std::string(::CtrExpBuff::kTemplate), &BuildExpBuff);
    templates.Register(std::string(::CtrBulletBuff::kTemplate), &BuildBulletBuff);
}

// Each widget is built hidden and wakes (reading MgrTime) only when the lobby shows it, wired.
void BoostsLayout::BuildExpBuff(platform::GameObject& root) {
    root.SetActive(false);
    root.transform().sizeDelta(kWidgetSize);
    root.transform().anchoredPosition({250.f, -60.f});
    camp::CtrExpBuff& widget = root.AddComponent<camp::CtrExpBuff>();
    // The order is fixed: the widget picks index 0, 1 or 2 for x2, x3 and x5. The list must be
    // filled before the icon below reads its first entry.
    widget.spriteIcons = {"buff_exp_x2", "buff_exp_x3", "buff_exp_x5"};
    platform::Image& icon = L::Image("imgIcon", root, {50.f, 50.f}, {-70.f, 0.f}, widget.spriteIcons[0]);
    icon.raycastTarget(false);
    widget.imgIcon = icon;
    widget.textTime = L::Text("textTime", root, {130.f, 40.f}, {30.f, 0.f});
}

void BoostsLayout::BuildBulletBuff(platform::GameObject& root) {
    root.SetActive(false);
    root.transform().sizeDelta(kWidgetSize);
    // 210 to the right of the experience widget, which at a width of 200 leaves a gap of 10.
    root.transform().anchoredPosition({460.f, -60.f});
    camp::CtrBulletBuff& widget = root.AddComponent<camp::CtrBulletBuff>();
    // This icon never changes, so the widget keeps no reference to it.
    L::Image("imgIcon", root, {50.f, 50.f}, {-70.f, 0.f}, "buff_bullet").raycastTarget(false);
    widget.textTime = L::Text("textTime", root, {130.f, 40.f}, {30.f, 0.f});
}
