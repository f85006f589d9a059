/*
 * Runs one roulette, free or special by bSpecialMode, from opening to the hand-over to the next
 * lobby screen. Enabling clears the state and starts a network check; _indexWifi tells the shared
 * answer handler whether the check was for opening (1) or for a spin (2). BeginSpin draws the
 * prize before the wheel turns, so the animation presents a result that is already fixed. EndSpin
 * leads to the payout, with _bGetReward and spinPaid_ allowing one payment per spin. HandOver then
 * picks the special roulette, the cross promotion or the lobby itself.
 */
#include "title_lobby/lobby/roulette/PanelSpin.h"

#include <array>
#include <utility>

#include "framework/Managers.h"
#include "framework/interfaces/IAnalyticsManager.h"
#include "game_state/loading/GameManager.h"
#include "game_state/network/MgrNetwork.h"
#include "game_state/sound/SoundManager.h"
#include "game_state/util/Prefs2.h"
#include "game_state/world/World.h"
#include "platform/Engine.h"
#include "platform/math/Color.h"
#include "platform/tasks/Wait.h"
#include "platform/time/Time.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTween.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Localization.h"
#include "platform/ui/LocalizedText.h"
#include "title_lobby/lobby/LobbyController.h"
#include "title_lobby/lobby/MgrNewItems.h"
#include "title_lobby/lobby/MgrPopupObject.h"
#include "title_lobby/lobby/roulette/PanelSpinSlot.h"
#include "title_lobby/ui/ScreenLayout.h"

namespace {

// The values must equal the prize id modulo 3, and they also index kToastTerms; kTypes in
// GetRewardType follows the same order. Reordering one means reordering all.
enum class Kind { Bullet, Cap, Serum };

// Amounts are kept as text because the toast and the analytics event take text; ClickReward
// converts them to a number for the stock.
struct Prize {
    int32_t lastDraw;  // the prize takes the draw values up to this one, from the previous row's next
    const char* freeAmount;
    const char* specialAmount;
};

// By _rewardID; the type is the id modulo 3.
constexpr std::array<Prize, PanelSpin::kPrizeCount> kPrizes = {{
    {340, "10", "300"},
    {670, "2", "60"},
    {999, "1", "30"},
    {130, "30", "500"},
    {470, "6", "100"},
    {800, "3", "50"},
    {30, "50", "1000"},
    {370, "10", "200"},
    {700, "5", "100"},
}};

// The draw values in rising order, each range ending at its prize's last value.
constexpr std::array<int32_t, PanelSpin::kPrizeCount> kDrawOrder = {6, 3, 0, 7, 4, 1, 8, 5, 2};

constexpr const char* kToastTerms[] = {"강화 총알 {[value01]}개를 획득했습니다.",
                                       "병뚜껑 {[value01]}개를 획득했습니다.",
                                       "혈청 {[value01]}개를 획득했습니다."};
constexpr platform::Color kGrey{0.5f, 0.5f, 0.5f, 1.f};
constexpr int32_t kMinutesADay = 24 * 60;

void Play(std::string_view effect) {
    SoundManager::Instance()->PlayEffect(effect);
}

std::string TrueOrFalse(bool value) {
    return value ? "True" : "False";
}

void LogEvent(std::string name, std::vector<OrvaneLib::AnalyticsLogParam> params) {
    if (OrvaneLib::IAnalyticsManager* analytics = OrvaneLib::Managers::Analytics()) {
        // Sent without waiting for the outcome, so logging cannot hold up a spin; with no
        // analytics manager the event is dropped.
        analytics->LogEventAsync(std::move(name), std::move(params)).Forget();
    }
}

void Raise(World& world, Kind kind, int32_t amount) {
    switch (kind) {
        case Kind::Bullet:
            world.CountBullet(world.CountBullet() + amount);
            break;
        case Kind::Cap:
            world.CountCap(world.CountCap() + amount);
            break;
        case Kind::Serum:
            world.CountSerum(world.CountSerum() + amount);
            break;
    }
}

bool IsPrize(int32_t rewardId) {
    return rewardId >= 0 && rewardId < PanelSpin::kPrizeCount;
}

// With fromNow the button grows to full size over the given seconds; without it the button
// vanishes at once and seconds is ignored.
void ScaleButton(const platform::Ref<platform::GameObject>& button, float seconds, bool fromNow) {
    platform::GameObject* live = button.get();
    if (live == nullptr) {
        return;
    }
    // A grow tween still running would otherwise write over the zero scale set below.
    platform::Tween::Kill(live->transform());
    if (fromNow) {
        platform::TransformTween::Scale(live->transform(), 1.f, seconds).SetEase(platform::Ease::OutBack);
    } else {
        live->transform().localScale(platform::Vector3::zero());
    }
}

}  // namespace

// Used in two ways: as a bool on spinAnim and as a trigger on rouletteAnim.
const int32_t PanelSpin::Spin = platform::Animator::StringToHash("Spin");
const int32_t PanelSpin::SpinEnd = platform::Animator::StringToHash("SpinEnd");

// ---- the prize table -----------------------------------------------------------------------------------

int32_t PanelSpin::RewardOfDraw(int32_t value) {
    // The first range whose end is not below the value wins, which works only while kDrawOrder
    // rises by lastDraw. For 350 the ends 30, 130 and 340 are too low and 370 fits, giving id 7;
    // that prize owns 341 to 370, 30 values.
    for (const int32_t id : kDrawOrder) {
        if (value <= kPrizes[static_cast<std::size_t>(id)].lastDraw) {
            return id;
        }
    }
    // Only a value above 999 gets here, and it takes the last prize, id 2.
    return kDrawOrder.back();
}

std::string PanelSpin::GetRewardType(int32_t rewardId) {
    if (!IsPrize(rewardId)) {
        return "unknown";
    }
    constexpr std::array<const char*, 3> kTypes = {"bullet", "cap", "serum"};
    // Id 7 leaves 1, so it is a cap prize.
    return kTypes[static_cast<std::size_t>(rewardId % 3)];
}

std::string PanelSpin::GetRewardAmount(int32_t rewardId, bool isSpecial) {
    if (!IsPrize(rewardId)) {
        return "0";
    }
    const Prize& prize = kPrizes[static_cast<std::size_t>(rewardId)];
    // Id 4 pays 6 caps on the free roulette and 100 on the special one.
    return isSpecial ? prize.specialAmount : prize.freeAmount;
}

void PanelSpin::GetRewarItem() {
    platform::RandomSource& random = platform::Engine::Current().random();
    _rewardID = RewardOfDraw(random.RangeInt(0, 1000));
    // A second draw the wheel never uses, kept so that the sequence of draws stays the same.
    static_cast<void>(random.RangeInt(0, 3));
}

// ---- showing and hiding --------------------------------------------------------------------------------

void PanelSpin::Show() {
    gameObject().SetActive(true);
}

void PanelSpin::Hide() {
    // Also kills running button tweens. Unlike ClickClose, hiding plays no sound and hands nothing
    // over, so HandOver can call it without looping.
    SetButton(false);
    gameObject().SetActive(false);
}

void PanelSpin::OnEnable() {
    _bSpinAnim = false;
    _bGetReward = false;
    _isInfoOn = false;
    // Marks the coming check as the opening one, so being offline closes the panel.
    _indexWifi = 1;
    ScreenLayout::Show(objRewardInfo, false);
    SetButton(false);
    if (bSpecialMode) {
        RefreshLeftTime();
    }
    // The callback captures this directly, so the link has to be reset in OnDisable before the
    // panel can go away.
    languageLink_ = platform::Localization::Current().languageChanged.Subscribe(
        [this](const std::string&) { OnLocalizeChanged(); });
    // Stops leftovers of an earlier showing, such as an EndSpinCo still waiting to hand over,
    // before the new check starts.
    StopAllCoroutines();
    CheckWifi();
}

void PanelSpin::OnDisable() {
    languageLink_.Reset();
}

void PanelSpin::OnLocalizeChanged() {
    if (bSpecialMode) {
        RefreshLeftTime();
    }
}

// ---- the network check and the spin --------------------------------------------------------------------

void PanelSpin::CheckWifi() {
    LobbyController* lobby = LobbyController::Instance();
    if (lobby == nullptr) {
        return;
    }
    lobby->CheckWifi([self = platform::Ref<PanelSpin>(*this)](bool online) {
        PanelSpin* live = self.get();
        if (live == nullptr) {
            return;
        }
        if (online) {
            // Offline closes the panel only while opening; after a spin click it stays as it is
            // and the player can press again.
            live->CheckWifi_Success();
        } else if (live->_indexWifi == 1) {
            live->ClickClose();
        }
    });
}

void PanelSpin::CheckWifi_Success() {
    if (MgrPopupObject* popups = MgrPopupObject::Instance()) {
        popups->objPopups().emplace_back(gameObject());
    }
    if (_indexWifi == 1) {
        Reset();
        SetButton(true);
        if (bSpecialMode) {
            RefreshLeftTime();
        }
    } else if (_indexWifi == 2 && !_bSpinAnim) {
        // _bSpinAnim stays true after the wheel stops and is cleared only by Reset and OnEnable,
        // so the button gives one spin per showing.
        LogEvent("spin_start", {{"is_special", TrueOrFalse(bSpecialMode)}});
        BeginSpin();
    }
}

void PanelSpin::ClickSpin() {
    _indexWifi = 2;
    CheckWifi();
}

void PanelSpin::StartSpinDelayed() {
    // This path goes straight to BeginSpin, with no network check and no spin_start event.
    StartCoroutine(StartSpinCo());
}

platform::Routine PanelSpin::StartSpinCo() {
    co_await platform::WaitForSeconds(kDelayedSpinSeconds);
    BeginSpin();
}

void PanelSpin::BeginSpin() {
    if (platform::Image* button = buttonSpin.get()) {
        button->color(kGrey);
    }
    // Close and info stay away during the spin, so the panel cannot be closed by its button before
    // the payout; EndSpinCo brings them back.
    SetButton(false);
    _bSpinAnim = true;
    // Opens the new spin for payment; EndSpin pays only while this is false.
    spinPaid_ = false;
    Play("roulette_sfx_rotate");
    FxSparkOn();
    if (platform::Animator* look = spinAnim.get()) {
        look->SetBool(Spin, true);
    }
    // Drawn before the wheel is triggered, because ChangeSlot reads _rewardID to place the slots.
    GetRewarItem();
    if (platform::Animator* wheel = rouletteAnim.get()) {
        wheel->SetTrigger(Spin);
    }
}

// ---- the wheel's events and the payout -----------------------------------------------------------------

void PanelSpin::MoveSlots(int32_t offset) {
    // Gives each slot the position offset places further on, wrapping at the end: with nine
    // positions and offset 7, slots 0, 1 and 2 get 7, 8 and 0. One subtraction is enough while
    // both the offset and the slot index are below the number of positions.
    const auto positions = static_cast<int32_t>(slotTransform.size());
    for (std::size_t i = 0; i < spinSlots.size(); ++i) {
        int32_t position = offset + static_cast<int32_t>(i);
        if (position >= positions) {
            position -= positions;
        }
        if (PanelSpinSlot* slot = spinSlots[i].get()) {
            slot->ImageTextChange(position);
        }
    }
}

void PanelSpin::ChangeSlot() {
    // Slot 0 ends up at the position numbered like the drawn prize.
    MoveSlots(_rewardID);
}

void PanelSpin::ChangeSlotReset() {
    MoveSlots(0);
}

void PanelSpin::EndSpin() {
    if (platform::ParticleSystem* fx = fxResult.get()) {
        fx->gameObject().SetActive(true);
    }
    // A repeated event leaves this false, so ClickReward returns at once, though the waits and the
    // hand-over run again.
    _bGetReward = !spinPaid_;
    StartCoroutine(EndSpinCo());
}

platform::Routine PanelSpin::EndSpinCo() {
    // Paid before the first wait, so the prize is booked and saved whatever happens to the panel
    // during the delays.
    ClickReward();
    co_await platform::WaitForSeconds(kButtonBackDelay);
    ScaleButton(buttonClose, kButtonBackSeconds, true);
    ScaleButton(buttonInfo, kButtonBackSeconds, true);
    // The close button is already back during this wait; if it is not used, the panel moves on by
    // itself.
    co_await platform::WaitForSeconds(kHandOverDelay);
    HandOver();
}

void PanelSpin::ClickReward() {
    if (!_bGetReward) {
        return;
    }
    // Paid once: a second end-of-spin event finds nothing to pay.
    _bGetReward = false;
    spinPaid_ = true;
    // Records that this roulette has been used. HandOver reads the special key to decide whether
    // the special roulette is still to come.
    Prefs2::SetBool(bSpecialMode ? kSpinSpecialKey : kSpinFreeKey, true);
    if (MgrNewItems* badges = MgrNewItems::Instance()) {
        badges->Check_Hidden_Spin();
    }
    const std::string amount = GetRewardAmount(_rewardID, bSpecialMode);
    World& world = *World::Instance();
    // An id outside the table raises no stock and shows no toast, but the event is still logged
    // with "unknown" and "0".
    if (IsPrize(_rewardID)) {
        const auto kind = static_cast<Kind>(_rewardID % 3);
        Raise(world, kind, std::stoi(amount));
        GameManager::Instance()->MiddleToastWithVaule(kToastTerms[static_cast<int>(kind)], amount, false);
    }
    LogEvent("spin_complete", {{"is_special", TrueOrFalse(bSpecialMode)},
                               {"reward_type", GetRewardType(_rewardID)},
                               {"reward_amount", amount}});
    // Saved after the stock has been raised, so the prize is part of the save.
    world.SaveData();
}

// ---- closing and the hand-over -------------------------------------------------------------------------

void PanelSpin::ClickClose() {
    ChangeSlotReset();
    LobbyController* lobby = LobbyController::Instance();
    if (lobby != nullptr) {
        if (UI::UISystem::UICanvasView* view = lobby->canvasViewLobby_.get()) {
            view->SetView(true);
        }
    }
    Play("common_btn_close");
    ScreenLayout::Show(objRewardInfo, false);
    if (platform::ParticleSystem* fx = fxResult.get()) {
        fx->gameObject().SetActive(false);
    }
    FxSparkOff();
    if (platform::Animator* look = spinAnim.get()) {
        look->SetBool(Spin, false);
    }
    // Deactivated before the hand-over, which may bring up the other roulette in its place.
    gameObject().SetActive(false);
    HandOver();
}

void PanelSpin::HandOver() {
    LobbyController* lobby = LobbyController::Instance();
    if (lobby == nullptr) {
        return;
    }
    IPanelSpin* free = lobby->objSpinFree.get();
    IPanelSpin* special = lobby->objSpinSpecial.get();
    // The free roulette gives way to an unused special one, whether or not the free one was spun.
    // The special one always passes this test, so closing it unspun ends the chain instead of
    // reopening it.
    if (!bSpecialMode && !Prefs2::GetBool(kSpinSpecialKey)) {
        Hide();
        if (special != nullptr) {
            special->Show();
        }
        return;
    }
    for (IPanelSpin* panel : {free, special}) {
        if (panel != nullptr) {
            panel->Hide();
        }
    }
    if (lobby->BAutoPopupSpin && !Prefs2::GetBool(kNewsKey)) {
        MgrNetwork& network = *MgrNetwork::Instance();
        if (network.serviceInfo.bCrossProm) {
            if (platform::GameObject* cross = lobby->objCross.get()) {
                cross->SetActive(true);
            }
            // The cross promotion takes over here, so the lobby view and InitData below are not
            // touched.
            return;
        }
        // The news popup whose close would go on from here never comes, so the lobby goes on itself.
        network.RequestNewsData();
    }
    if (UI::UISystem::UICanvasView* view = lobby->canvasViewLobby_.get()) {
        view->SetView(true);
    }
    lobby->InitData();
}

// ---- buttons, effects and the left time ----------------------------------------------------------------

void PanelSpin::Reset() {
    ChangeSlotReset();
    if (platform::Image* button = buttonSpin.get()) {
        button->color(platform::Color::white());
    }
    // Cleared together: a click may spin again, and no reward is left pending from before.
    _bSpinAnim = false;
    _bGetReward = false;
    spinPaid_ = false;
    if (platform::Animator* wheel = rouletteAnim.get()) {
        wheel->SetTrigger(SpinEnd);
    }
    if (platform::Animator* look = spinAnim.get()) {
        look->SetBool(Spin, false);
    }
    ScreenLayout::Show(resultFx, false);
}

void PanelSpin::SetButton(bool isOn) {
    ScaleButton(buttonClose, kButtonInSeconds, isOn);
    ScaleButton(buttonInfo, kButtonInSeconds, isOn);
}

void PanelSpin::SetSparks(bool isOn) {
    for (const auto* fx : {&fxSpin, &fxSpin1, &fxSparkleft, &fxSparkright}) {
        // fxSpin1 is switched on the special roulette only. The loop holds pointers to the
        // members, so the address tells which one it is.
        if (fx == &fxSpin1 && !bSpecialMode) {
            continue;
        }
        if (platform::ParticleSystem* live = fx->get()) {
            // Switches emission rather than the object, so sparks already in the air can fade out.
            live->emissionEnabled(isOn);
        }
    }
}

void PanelSpin::FxSparkOn() {
    SetSparks(true);
}

void PanelSpin::FxSparkOff() {
    SetSparks(false);
}

void PanelSpin::ClickInfo() {
    Play("common_btn_option");
    _isInfoOn = !_isInfoOn;
    ScreenLayout::Show(objRewardInfo, _isInfoOn);
}

void PanelSpin::RefreshLeftTime() {
    platform::Text* text = textLeftTime.get();
    if (text == nullptr) {
        return;
    }
    const platform::DateTime now = platform::Time::Now();
    // Minutes to midnight by the clock Time::Now returns: at 22:45 it is 1440 - 1365 = 75, shown
    // as 1 hour 15 minutes; at 00:00 it is a full 24 hours. The label is computed when called and
    // does not count down by itself.
    const int32_t left = kMinutesADay - (now.Hour() * 60 + now.Minute());
    const std::string hour = std::to_string(left / 60);
    const std::string min = std::to_string(left % 60);
    // A label with its own localisation parameters gets just the two values; any other label has
    // its whole text built below.
    if (platform::LocalizedText* localized = text->gameObject().GetComponent<platform::LocalizedText>();
        localized != nullptr && !localized->parameters().empty()) {
        localized->SetParameterValue("hour", hour, false);
        localized->SetParameterValue("min", min);
        return;
    }
    const std::optional<std::string> translated = platform::Localization::Current().Find("LeftTime_HourMin");
    // A missing or empty translation falls back to the short form, such as "1h 15m".
    const std::string form = translated && !translated->empty() ? *translated : "{[hour]}h {[min]}m";
    text->text(platform::Localization::FillParameters(form, {{"hour", hour}, {"min", min}}));
}
