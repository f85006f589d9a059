/*
 * Sells or gives the goods of one store entry. Start finds the goods by type and binds the button
 * to the handler for their kind; without goods, Buy, AddItem and ClickPlayAd give nothing. Paid
 * kinds go through Buy, while adverts run from ClickPlayAd through the network check to
 * ShowAdRewardAsync and Outcome. busy_ guards the advert run from tap to result, and bTimeCheck
 * the cooldown after it.
 */
#include "world_map/store/ListItem_Item.h"

#include <cstdlib>
#include <string>

#include "game_state/ads/AdvertReward.h"
#include "game_state/world/World.h"
#include "platform/Log.h"
#include "platform/time/Time.h"
#include "world_map/rules/AdCooldown.h"
#include "world_map/sortie/SortieUi.h"
#include "world_map/store/PanelMoreCap_Store.h"
#include "world_map/store/PanelStoreScreen.h"
#include "world_map/store/StoreLobby.h"

namespace {

constexpr std::size_t kButtonChild = 2;
constexpr std::size_t kWaitChild = 3;
constexpr std::size_t kSecondChild = 1;

// Gives null for a missing parent or too few children, so lookups can be chained and end in an
// empty Ref.
platform::GameObject* Child(const platform::GameObject* parent, std::size_t index) {
    return parent != nullptr && index < parent->children().size() ? parent->children()[index] : nullptr;
}

template <class C>
platform::Ref<C> ComponentOf(platform::GameObject* object) {
    return object != nullptr ? platform::Ref<C>(object->GetComponent<C>()) : platform::Ref<C>();
}

}  // namespace

void ListItem_Item::Start() {
    goods_ = StoreCatalog::Of(type);
    objButtonOK = ComponentOf<platform::Button>(Child(&gameObject(), kButtonChild));
    if (!goods_) {
        platform::Log::Warning("[Store] goods of kind " + std::to_string(static_cast<int32_t>(type)) +
                               " are not offered; the entry has no button");
        return;
    }
    listItemType = goods_->kind;
    switch (listItemType) {
        case ListItem_Item_Type::Cap:
            SortieUi::Bind(objButtonOK, *this, &ListItem_Item::ClickBuy_Cap);
            break;
        case ListItem_Item_Type::Bullet:
            SortieUi::Bind(objButtonOK, *this, &ListItem_Item::ClickBuy_Bullet);
            break;
        case ListItem_Item_Type::Vip:
            SortieUi::Bind(objButtonOK, *this, &ListItem_Item::ClickBuy_Vip);
            break;
        case ListItem_Item_Type::Ad:
            SortieUi::Bind(objButtonOK, *this, &ListItem_Item::ClickPlayAd);
            objWait = Child(&gameObject(), kWaitChild);
            textTime = ComponentOf<platform::Text>(Child(objWait.get(), kSecondChild));
            // Replaces the default key; SetTime reads the cooldown under this name and
            // ShowAdRewardAsync starts it there.
            strSaveTimeName = std::string(goods_->key);
            break;
    }
    if (listItemType != ListItem_Item_Type::Ad) {
        platform::Button* button = objButtonOK.get();
        textPrice = ComponentOf<platform::Text>(
            Child(button != nullptr ? &button->gameObject() : nullptr, kSecondChild));
        if (platform::Text* text = textPrice.get()) {
            text->text(std::to_string(price));
        }
    }
    SetData();
}

// Each show of the tab refreshes the entry; the first one waits for the set-up.
void ListItem_Item::OnEnable() {
    if (goods_) {
        SetData();
    }
}

AdvertWaitView ListItem_Item::View() const {
    // Built anew on each call, so it uses the parts that Start has found by then.
    return AdvertWaitView{objButtonOK, objWait, textTime};
}

void ListItem_Item::SetData() {
    if (!goods_) {
        return;
    }
    if (listItemType == ListItem_Item_Type::Ad) {
        SetTime();
    }
    const StoreCatalog::Grant grant = goods_->grant;
    if (grant == StoreCatalog::Grant::Food || grant == StoreCatalog::Grant::Water) {
        // Food and water ask for their amount again on each refresh, and the title shows the
        // result; other goods keep the configured amount.
        amount = StoreCatalog::GrantAmount(*goods_, amount, *World::Instance());
        if (platform::LocalizedText* title = textItemTitle.get()) {
            title->SetParameterValue(kCountParameter, std::to_string(amount));
        }
    }
}

void ListItem_Item::SetTime() {
    // During an advert run the button is hidden, and a refresh here would bring it back too early.
    if (busy_) {
        return;
    }
    leftTime = View().Refresh(strSaveTimeName);
    // While time is left, Update calls this each frame. The call that finds 0 shows the button and
    // clears the flag, which ends the polling.
    bTimeCheck = leftTime > 0.;
}

void ListItem_Item::Update() {
    if (bTimeCheck) {
        SetTime();
    }
}

bool ListItem_Item::Full() const {
    return goods_ && StoreCatalog::Full(*goods_, *World::Instance());
}

void ListItem_Item::ClickBuy_Cap() {
    Buy();
}

void ListItem_Item::ClickBuy_Bullet() {
    Buy();
}

void ListItem_Item::ClickBuy_Vip() {
    Buy();
}

void ListItem_Item::Buy() {
    SortieUi::Play(StoreLobby::kAction);
    if (!goods_ || listItemType == ListItem_Item_Type::Ad) {
        return;
    }
    if (Full()) {
        StoreLobby::StoreFull();
        return;
    }
    World& world = *World::Instance();
    // Worked out at the moment of purchase, because the World may have changed since the last
    // refresh.
    const int32_t given = StoreCatalog::GrantAmount(*goods_, amount, world);
    // A successful purchase ends here; what follows only answers a balance that is too short.
    if (StoreCatalog::Purchase(*goods_, price, given, world)) {
        return;
    }
    switch (listItemType) {
        case ListItem_Item_Type::Cap:
            if (PanelMoreCap_Store* popup =
                    panelStore.get() != nullptr ? panelStore->panelMoreCap.get() : nullptr) {
                // The popup keeps this entry so that it can call AddItem on it later.
                popup->listItem = *this;
                popup->SetCapCount(price);
            }
            break;
        case ListItem_Item_Type::Bullet:
            StoreLobby::BulletShortage();
            break;
        // Only Vip gets here, since adverts returned at the top of the method.
        default:
            SortieUi::Play(StoreLobby::kWarning);
            SortieUi::MiddleToast(kVipShortTerm);
            break;
    }
}

void ListItem_Item::AddItem() {
    if (!goods_) {
        return;
    }
    World& world = *World::Instance();
    // No price is passed or taken here, so the caller must have settled the payment first.
    StoreCatalog::Apply(*goods_, StoreCatalog::GrantAmount(*goods_, amount, world), world);
}

void ListItem_Item::ClickPlayAd() {
    SortieUi::Play(StoreLobby::kAction);
    // Refuses a tap during the cooldown or a run already under way, so one entry cannot start two
    // adverts at once.
    if (bTimeCheck || busy_ || !goods_ || listItemType != ListItem_Item_Type::Ad) {
        return;
    }
    if (Full()) {
        StoreLobby::StoreFull();
        return;
    }
    // Set before the check starts, as its answer comes through a callback and a second tap could
    // arrive in between.
    busy_ = true;
    View().HideButton();
    // The callback holds a Ref instead of this, because the entry may be gone when the answer
    // comes; then no advert starts.
    const platform::Ref<ListItem_Item> self(*this);
    StoreLobby::CheckWifi([self](bool online) {
        if (ListItem_Item* entry = self.get()) {
            online ? entry->CheckWifi_Success() : entry->CheckWifi_Fail();
        }
    });
}

void ListItem_Item::CheckWifi_Success() {
    if (listItemType == ListItem_Item_Type::Ad) {
        ShowAdRewardAsync();
    }
}

void ListItem_Item::CheckWifi_Fail() {
    if (listItemType == ListItem_Item_Type::Ad) {
        busy_ = false;
        // Ready is the right look, because a run begins only when no cooldown is being counted.
        View().Show(true);
    }
}

// The goods, the cooldown and the count do not depend on the entry: they are granted also when it went.
void ListItem_Item::ShowAdRewardAsync() {
    // Relies on goods_ being set, which ClickPlayAd has checked. The values are copied so that the
    // reward callback never reads the entry.
    const StoreCatalog::Goods goods = *goods_;
    const int32_t configured = amount;
    const int32_t minutes = waitTime;
    const std::string key = strSaveTimeName;
    const platform::Ref<ListItem_Item> self(*this);
    AdvertReward::Start(
        [goods, configured, minutes, key] {
            // Written under the same key that SetTime reads, so the entry's next refresh finds the
            // wait; minutes is the entry's waitTime, 30 by default.
            AdCooldown::Start(key, minutes, platform::Time::Now());
            World& world = *World::Instance();
            // The amount is worked out when the reward arrives, from the World as it is then, not
            // as it was at the tap.
            StoreCatalog::Apply(goods, StoreCatalog::GrantAmount(goods, configured, world), world);
            world.groupInfo.AddCountAd();
            StoreLobby::EndLoading();
        },
        [self](bool earned) {
            if (ListItem_Item* entry = self.get()) {
                entry->Outcome(earned);
            }
        });
}

void ListItem_Item::Outcome(bool earned) {
    // Cleared first, because SetTime returns at once while it is set and the countdown would not
    // appear.
    busy_ = false;
    if (earned) {
        SetTime();
    } else {
        // Without a reward this run started no cooldown, so the button comes straight back.
        View().Show(true);
    }
}

double ListItem_Item::StringToDouble(const std::string& text) {
    if (text.empty()) {
        return 0.;
    }
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // strtod leaves end at the start when it reads no number, which gives 0. Trailing text is
    // ignored: "12abc" gives 12 and "abc" gives 0.
    return end == text.c_str() ? 0. : value;
}
