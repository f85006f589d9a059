/*
 * Drives the contents and the slide of the camp panel's top bar. Start joins seven World counters
 * to their texts, and the subscriptions stay in disposables_ until OnDestroy clears them. A mode
 * change goes through SetTopBar, which slides the bar out, calls ShowMode when the slide
 * completes, and then slides it back. ShowMode takes what to show from TopBarMode, and both the
 * title and the survivor counts are updated from there. The click handlers pass on to the lobby
 * and do nothing while there is none.
 */
#include "camp/manage/CtrCampTopbar.h"

#include <string>
#include <utility>

#include "camp/manage/PanelText.h"
#include "camp/rules/TopBarMode.h"
#include "game_state/tutorial/MgrTutorial.h"
#include "game_state/world/World.h"
#include "platform/scene/Transform.h"
#include "platform/tween/TransformTween.h"
#include "title_lobby/lobby/LobbyController.h"
#include "title_lobby/ui/ScreenLayout.h"

namespace camp {

namespace {

void Write(const platform::Ref<platform::Text>& text, int32_t value) {
    PanelText::Write(text, std::to_string(value));
}

// An empty value means the mode has no say about the object, so it stays as the previous mode left
// it. That differs from false, which hides it.
void Keep(const platform::Ref<platform::GameObject>& object, std::optional<bool> shown) {
    if (shown.has_value()) {
        ScreenLayout::Show(object, *shown);
    }
}

void OpenStore(int32_t tab) {
    if (LobbyController* lobby = LobbyController::Instance()) {
        lobby->OpenStore(tab, false);
    }
}

}  // namespace

void CtrCampTopbar::Start() {
    SubscribeToReactiveProperties();
}

void CtrCampTopbar::OnDestroy() {
    disposables_.clear();
}

void CtrCampTopbar::SubscribeToReactiveProperties() {
    World& world = *World::Instance();
    struct Follow {
        platform::Ref<platform::Text>* text;
        platform::ReactiveProperty<int32_t>* mirror;
    };
    const Follow follows[] = {
        {&textBullet, &world.CountBulletRp},
        {&textCap, &world.CountCapRp},
        {&textWood, &world.CountWoodRp},
        {&textFence, &world.CountFenceRp},
        {&textSerum, &world.CountSerumRp},
        {&textNut, &world.CountPartsRp},
        {&textExp, &world.ExpRp},
    };
    for (const Follow& follow : follows) {
        // A counter the layout lacks gets no subscription at all, so its Ref must be set before
        // Start runs.
        if (follow.text->alive()) {
            disposables_.push_back(
                follow.mirror->Subscribe([ref = *follow.text](int32_t value) { Write(ref, value); }));
        }
    }
}

void CtrCampTopbar::SetTopBar(int32_t count) {
    // Read once per call: unlocking the store later changes the buttons only at the next
    // SetTopBar.
    const bool storeOpen = MgrTutorial::Instance()->bEnableButton_Store;
    for (const platform::Ref<platform::Button>* button :
         {&btnAddBulletStore, &btnAddCapStore, &btnAddWoodStore, &btnAddFenceStore}) {
        if (platform::Button* live = button->get()) {
            live->interactable(storeOpen);
        }
    }
    platform::Transform& bar = transform();
    platform::Tween::Kill(bar);
    platform::TransformTween::LocalMoveY(bar, kOutY, kSlideSeconds)
        .SetEase(platform::Ease::OutCubic)
        .OnComplete([self = platform::Ref<CtrCampTopbar>(*this), count] {
            if (CtrCampTopbar* live = self.get()) {
                live->ShowMode(count);
                platform::TransformTween::LocalMoveY(live->transform(), 0.f, kSlideSeconds)
                    .SetEase(platform::Ease::OutCubic);
            }
        });
}

void CtrCampTopbar::ShowMode(int32_t count) {
    const std::optional<TopBarMode> mode = TopBarMode::Of(count);
    if (!mode.has_value()) {
        // An unknown count changes nothing here, but SetTopBar still slides the bar back, with its
        // old contents.
        return;
    }
    for (std::size_t group = 0; group < valuGroups.size(); ++group) {
        // Groups past the end of the mode's list are hidden: with four groups and a list of {true,
        // false}, the first shows and the other three do not.
        ScreenLayout::Show(valuGroups[group], group < mode->groups.size() && mode->groups[group]);
    }
    ScreenLayout::Show(emptySpace, mode->emptySpace);
    Keep(buttonBackHome, mode->home);
    Keep(buttonBackSuvivor, mode->backSurvivor);
    Keep(buttonBackDispatch, mode->backDispatch);
    SetTitle(mode->title);
    if (mode->refreshSurvivorCount) {
        UpdateSurvivorCountInfo();
    }
}

// The count is a position in textTitles. One outside the list, such as -1, matches no title and
// hides them all.
void CtrCampTopbar::SetTitle(int32_t count) {
    for (std::size_t title = 0; title < textTitles.size(); ++title) {
        ScreenLayout::Show(textTitles[title], static_cast<int32_t>(title) == count);
    }
}

void CtrCampTopbar::UpdateSurvivorCountInfo() {
    const World& world = *World::Instance();
    Write(textCountPlayer, static_cast<int32_t>(world.listPlayer.size()));
    Write(textCountPlayerSlot, world.totalCountPlayerSlot);
}

void CtrCampTopbar::SetValue_Bullet(int32_t value) {
    Write(textBullet, value);
}

void CtrCampTopbar::SetValue_Cap(int32_t value) {
    Write(textCap, value);
}

void CtrCampTopbar::SetValue_Wood(int32_t value) {
    Write(textWood, value);
}

void CtrCampTopbar::SetValue_Fence(int32_t value) {
    Write(textFence, value);
}

void CtrCampTopbar::SetValue_Nut(int32_t value) {
    Write(textNut, value);
}

void CtrCampTopbar::SetValue_Serum(int32_t value) {
    Write(textSerum, value);
}

void CtrCampTopbar::ClickBackHome() {
    if (LobbyController* lobby = LobbyController::Instance()) {
        lobby->ClosePanel(gameObject().parent());
    }
}

void CtrCampTopbar::ClickStoreItem() {
    OpenStore(2);
}

void CtrCampTopbar::ClickStoreBullet() {
    OpenStore(3);
}

}  // namespace camp
