#pragma once

#include <cstdint>
#include <vector>

#include "platform/events/Event.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "title_lobby/neighbours/CtrCampTopbar.h"

namespace camp {

// The bar across the top of the camp panel: the counters the shown tab or view spends, its title, the
// home and back buttons and the store shortcuts. Each mode change slides the bar out of sight, changes
// its contents once out, and slides it back. The counters follow World's mirrors from the bar's start
// until it is destroyed; the survivor and slot counts change only when asked (UpdateSurvivorCountInfo).
//
// Any counter, group, title or button may be missing from a layout; what is missing is passed over.
class CtrCampTopbar final : public ::CtrCampTopbar {
public:
    static constexpr float kSlideSeconds = 0.15f;
    static constexpr float kOutY = 100.f;

    platform::Ref<platform::Text> textBullet;
    platform::Ref<platform::Text> textCap;
    platform::Ref<platform::Text> textWood;
    platform::Ref<platform::Text> textFence;
    platform::Ref<platform::Text> textSerum;
    platform::Ref<platform::Text> textNut;
    platform::Ref<platform::Text> textExp;
    platform::Ref<platform::Text> textCountPlayer;
    platform::Ref<platform::Text> textCountPlayerSlot;
    std::vector<platform::Ref<platform::GameObject>> valuGroups;
    platform::Ref<platform::GameObject> emptySpace;
    std::vector<platform::Ref<platform::GameObject>> textTitles;
    platform::Ref<platform::GameObject> buttonBackHome;
    platform::Ref<platform::GameObject> buttonBackSuvivor;
    platform::Ref<platform::GameObject> buttonBackDispatch;
    platform::Ref<platform::Button> btnAddBulletStore;
    platform::Ref<platform::Button> btnAddCapStore;
    platform::Ref<platform::Button> btnAddWoodStore;
    platform::Ref<platform::Button> btnAddFenceStore;

    // The add buttons take presses exactly when the store was unlocked at this call. A new change ends
    // the slide of the one before, so the last mode asked for is the one shown.
    void SetTopBar(int32_t count);
    void SetTitle(int32_t count);
    void UpdateSurvivorCountInfo();
    void SubscribeToReactiveProperties();
    void SetValue_Bullet(int32_t value);
    void SetValue_Cap(int32_t value);
    void SetValue_Wood(int32_t value);
    void SetValue_Fence(int32_t value);
    void SetValue_Nut(int32_t value);
    void SetValue_Serum(int32_t value);

    // Closes the panel (the bar's parent) through the lobby.
    void ClickBackHome() override;
    void ClickStoreItem();
    void ClickStoreBullet();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void ShowMode(int32_t count);

    std::vector<platform::Subscription> disposables_;
};

}  // namespace camp
