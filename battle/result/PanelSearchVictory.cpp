/*
 * Opens the victory panel, plays its intro and keeps the box counters until the player goes home.
 * Awake settles the loot mode, pays the experience and shifts the banner and rows aside; Start
 * launches the intro, which slides them back, fills the boxes and starts the box row. From then on
 * ClickBox raises countItem, and UpdateInfo compares it with totalCountItem to hide the home
 * button or to bring it up with the closing block.
 */
#include "battle/result/PanelSearchVictory.h"

#include <string>

#include "battle/result/CtrSuffleBox.h"
#include "battle/result/TimedGift.h"
#include "battle/tutorial/Result_ResourceDataLink.h"
#include "game_state/data/MgrData.h"
#include "game_state/sound/SoundList.h"
#include "game_state/sound/SoundManager.h"
#include "game_state/tutorial/MgrTutorial.h"
#include "game_state/world/World.h"
#include "platform/scene/Transform.h"
#include "platform/tasks/Wait.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTween.h"
#include "platform/tween/Tween.h"

namespace {

constexpr float kSlideSeconds = 0.15f;
constexpr float kBannerRest = 0.2f;
constexpr float kRowGap = 0.05f;
constexpr float kRowsRest = 1.f;
constexpr float kHomeSeconds = 0.15f;
constexpr int32_t kGiftStep = 20;

// Without a tutorial manager the step is 0, which matches no tutorial item and, being below
// kGiftStep, also keeps the timed gift away.
int32_t TutorialStep() {
    const MgrTutorial* tutorial = MgrTutorial::Instance();
    return tutorial != nullptr ? tutorial->indexTutorial : 0;
}

// The tutorial step's item for the boxes: water, food, water, materials; 0 on other steps.
int32_t TutorialItem(int32_t step) {
    switch (step) {
        case 5:
            return 103;
        case 10:
            return 102;
        case 15:
            return 103;
        case 20:
            return 104;
        default:
            return 0;
    }
}

void Play(std::string_view sound) {
    if (SoundManager* manager = SoundManager::Instance()) {
        manager->PlayEffect(sound);
    }
}

void SetText(const platform::Ref<platform::Text>& text, int32_t value) {
    if (platform::Text* live = text.get()) {
        live->text(std::to_string(value));
    }
}

void SetActive(const platform::Ref<platform::GameObject>& object, bool active) {
    if (platform::GameObject* live = object.get()) {
        live->SetActive(active);
    }
}

// Moves at once, without a tween. Awake shifts by -kSlide and SlideRight later adds kSlide back,
// so a row resting at x = 0 goes to -700 and returns to 0.
void MoveX(platform::Transform& t, float by) {
    platform::Vector2 at = t.anchoredPosition();
    at.x += by;
    t.anchoredPosition(at);
}

platform::Tween SlideRight(platform::Transform& t) {
    // The move is relative: kSlide is a distance here, not a target. Sliding something that Awake
    // has not shifted would leave it 700 too far right.
    return platform::TransformTween::AnchorMoveX(t, PanelSearchVictory::kSlide, kSlideSeconds)
        .SetRelative()
        .SetEase(platform::Ease::OutCubic);
}

}  // namespace

void PanelSearchVictory::Awake() {
    World* world = World::Instance();
    const MgrData* data = MgrData::Instance();
    if (world != nullptr) {
        // Both flags must be set before the loot is touched: InitData loads the list through
        // GetRewardListItem, which reads bHellMode, and the later rolls read bSkipSerum.
        bHellMode = world->battleType == BattleMode_Type::SearchMode && data != nullptr &&
                    world->mapID == data->mapIdBoss;
        bSkipSerum = MapRewardLoot::SkipsSerum(world->CountSerum());
    }
    InitData();
    if (platform::Text* banner = textVictory.get()) {
        MoveX(banner->transform(), -kSlide);
    }
    // Step 20 still belongs to the tutorial, so the gift is possible from step 21. The flag has to
    // be set before ShownRows is asked below, as it picks the layout.
    if (TutorialStep() > kGiftStep && TimedGift::IsDue()) {
        isRewardInfoGift = true;
        StartTimeGift();
    }
    for (const platform::Ref<platform::GameObject>& row : ShownRows()) {
        if (platform::GameObject* live = row.get()) {
            MoveX(live->transform(), -kSlide);
        }
    }
    SetActive(objRewardInfo, !isRewardInfoGift);
    SetActive(objRewardInfoGift, isRewardInfoGift);
    if (platform::GameObject* home = objButtonHome.get()) {
        // Scaled to zero rather than deactivated; ShowRewardInfoEnd later grows the button to 1
        // with a tween.
        home->transform().localScale(platform::Vector3{});
    }
}

void PanelSearchVictory::Start() {
    StartCoroutine(Intro());
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->PlayBGM(SoundList::sound_bgm_play_explore_result);
    }
    if (isRewardInfoGift) {
        SetGiftItem();
    }
}

void PanelSearchVictory::InitData() {
    GetRewardListItem();
    countItem = 0;
    World* world = World::Instance();
    if (world == nullptr) {
        return;
    }
    if (world->battleType == BattleMode_Type::StageMode) {
        if (const MgrData* data = MgrData::Instance()) {
            world->countEnermyKill = data->stageMode_KillCount;
        }
        totalCountItem = kStageFreeBoxes;
    } else if (world->battleType == BattleMode_Type::SearchMode) {
        totalCountItem = kSearchFreeBoxes;
    }
    // A time-out panel of the same battle may have paid it already.
    exp = world->PayBattleExp();
    // Saved right after the payment, so the experience does not depend on the player reaching the
    // home button.
    world->SaveData();
    RefreshTexts();
    SetText(textExp, exp);
    listSeletedItem.clear();
}

const std::vector<platform::Ref<platform::GameObject>>& PanelSearchVictory::ShownRows() const {
    return isRewardInfoGift ? rewardGiftObject : rewardNormalObject;
}

// The waits add up before the boxes appear: with three rows, 0.2 + 3 * 0.05 + 1 = 1.35 s of game
// time. A row that is gone still takes its gap.
platform::Routine PanelSearchVictory::Intro() {
    if (platform::Text* banner = textVictory.get()) {
        // The effect's Ref is copied into the callback, which therefore needs nothing of the panel
        // when the slide ends.
        SlideRight(banner->transform()).OnComplete([boom = fxLastBoom] { SetActive(boom, true); });
    }
    co_await platform::WaitForSeconds(kBannerRest);
    for (const platform::Ref<platform::GameObject>& row : ShownRows()) {
        if (platform::GameObject* live = row.get()) {
            // Not awaited: a slide takes 0.15 s but the next row starts after 0.05 s, so the rows
            // overlap as they come in.
            SlideRight(live->transform());
        }
        co_await platform::WaitForSeconds(kRowGap);
    }
    co_await platform::WaitForSeconds(kRowsRest);
    SetActive(rewardObjects, true);
    FillBoxes();
    if (CtrSuffleBox* row = ctrSuffleBox.get()) {
        row->StartShowItems();
    }
}

void PanelSearchVictory::FillBoxes() {
    // A tutorial step replaces the fixed rewards and the rolls alike, since the one item goes into
    // the whole row.
    if (const int32_t item = TutorialItem(TutorialStep()); item != 0) {
        SetItemTutorial(item);
        return;
    }
    if (bHellMode) {
        SetItemStickyReward_Hell();
    } else {
        SetItemStickyReward();
    }
    // Runs after the fixed rewards because it fills what they leave: with two fixed items placed,
    // five boxes are rolled.
    SetItemLoop();
}

void PanelSearchVictory::RefreshTexts() {
    SetText(textCount, countItem);
    SetText(textCount_Gift, countItem);
    SetText(textTotalCount, totalCountItem);
    SetText(textTotalCount_Gift, totalCountItem);
    if (const World* world = World::Instance()) {
        SetText(textTotalCount_Bullet, world->CountBullet());
    }
}

void PanelSearchVictory::ClickBox() {
    Play(SoundList::sound_common_btn_default_open);
    ++countItem;
    UpdateInfo();
}

void PanelSearchVictory::UpdateInfo() {
    RefreshTexts();
    // Equality, not >=, keeps the sound to the moment the free boxes run out. With a total of 3 it
    // plays on the third box and stays silent on the fourth.
    if (countItem == totalCountItem) {
        Play(SoundList::sound_play_explore_sfx_boxfree);
    }
    // An advert can raise the total after the last free box: 3 opened of 3 becomes 3 of 5, and
    // home has to vanish again.
    if (countItem < totalCountItem) {
        if (platform::GameObject* home = objButtonHome.get()) {
            // A growing tween may still be running; left alive it would scale the button up again
            // after the reset.
            platform::Tween::Kill(home->transform());
            home->transform().localScale(platform::Vector3{});
        }
        return;
    }
    ShowRewardInfoEnd();
}

// Reached again for boxes opened beyond the free total, so what happens here must bear repeating.
// The tutorial cases are the same steps for which TutorialItem names an item.
void PanelSearchVictory::ShowRewardInfoEnd() {
    if (Result_ResourceDataLink* link = Result_ResourceDataLink::Instance()) {
        switch (TutorialStep()) {
            case 5:
                link->Action_Step06();
                break;
            case 10:
                link->Action_Step11();
                break;
            case 15:
                link->Action_Step16();
                break;
            case 20:
                link->Action_Step21();
                break;
            default:
                break;
        }
    }
    if (platform::GameObject* home = objButtonHome.get()) {
        platform::TransformTween::Scale(home->transform(), 1.f, kHomeSeconds)
            .SetEase(platform::Ease::OutBack);
    }
    SetActive(objRewardInfo, false);
    SetActive(objRewardInfoGift, false);
    SetActive(objRewardInfoEnd, true);
}

void PanelSearchVictory::ClickHome() {
    // The lobby's load takes a while: a second press must not run a second night.
    if (homePressed_) {
        return;
    }
    homePressed_ = true;
    Play(SoundList::sound_common_btn_default_open);
    if (World* world = World::Instance()) {
        // The upkeep has to be done on the current scene's data before the lobby is loaded.
        world->CheckResourceBeforeNextDay();
        world->LoadScene("Lobby Main", true);
    }
}
