/*
 * Assembles the drop box's object tree in code and hands its parts to CtrDropItem on the root.
 * RegisterTemplates files the builder under the item path; BuildDropItem makes the trigger, the
 * pictures and the label's object first, so that the controller's fields can be pointed at them
 * last.
 */
#include "battle/content/DropItemContent.h"

#include <fmt/format.h>

#include <string>

#include "battle/items/CtrDropItem.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/TemplateRegistry.h"
#include "platform/ui/Text.h"

namespace {

// Over the box, so the rising item is drawn in front of it.
constexpr int kBoxSortingOrder = 1;
constexpr int kItemSortingOrder = 2;
constexpr float kLabelX = 0.35f;

}  // namespace

void DropItemContent::RegisterTemplates(platform::TemplateRegistry& templates) {
    templates.RegisterMissing(std::string(kDropItemPath), &BuildDropItem);
}

void DropItemContent::BuildDropItem(platform::GameObject& root) {
    platform::BoxCollider2D& trigger = root.AddComponent<platform::BoxCollider2D>();
    trigger.isTrigger = true;
    trigger.size = {2.f * kTriggerHalfSize, 2.f * kTriggerHalfSize};
    // Raised by half its height: a 0.6 square centred at 0.3 has its lower edge at the root's
    // origin.
    trigger.offset = {0.f, kTriggerHalfSize};

    platform::GameObject& box = platform::GameObject::Create("Box", &root);
    platform::SpriteRenderer& boxPicture = box.AddComponent<platform::SpriteRenderer>();
    boxPicture.sortingOrder(kBoxSortingOrder);

    platform::GameObject& item = platform::GameObject::Create("Item", &root);
    platform::SpriteRenderer& itemPicture = item.AddComponent<platform::SpriteRenderer>();
    itemPicture.sortingOrder(kItemSortingOrder);
    // A child of the item, so the count moves and hides with it.
    platform::GameObject& label = platform::GameObject::Create("Text_Count", &item);
    label.transform().localPosition({kLabelX, 0.f, 0.f});

    CtrDropItem& drop = root.AddComponent<CtrDropItem>();
    drop.collider2D = trigger;
    drop.imgBox = boxPicture;
    drop.imgItem = itemPicture;
    drop.objItem = item;
    drop.textCount = label.AddComponent<platform::Text>();
    drop.spriteCloseBox = {"dropbox_close"};
    drop.spriteOpenBox = {"dropbox_open"};
    for (std::size_t i = 0; i < drop.spriteItems.size(); ++i) {
        // Two digits with a leading zero: index 3 gives "dropitem_03".
        drop.spriteItems[i] = {fmt::format("dropitem_{:02}", i)};
    }
}
