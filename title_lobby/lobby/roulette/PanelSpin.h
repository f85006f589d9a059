#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/events/Event.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "title_lobby/lobby/IPanelSpin.h"

class PanelSpinSlot;

// A daily prize wheel of the lobby: the free roulette, or with bSpecialMode the special one with larger
// prizes. Each showing checks the network, brings the buttons in and waits for the spin button; a spin
// draws one of nine prizes, the wheel's clip turns it and raises its key-frame events (through
// PanelSpinAnim), and the end of the spin pays the prize into World and the save, then hands over to
// what follows the roulette (the special roulette, the cross-promotion or the lobby itself).
class PanelSpin : public platform::Behaviour, public IPanelSpin {
public:
    static constexpr int32_t kPrizeCount = 9;
    static constexpr std::string_view kSpinFreeKey = "SpinFree";
    static constexpr std::string_view kSpinSpecialKey = "SpinSpecial";
    static constexpr std::string_view kNewsKey = "bNews";
    static constexpr float kButtonInSeconds = 0.2f;
    static constexpr float kButtonBackDelay = 0.3f;
    static constexpr float kButtonBackSeconds = 0.15f;
    static constexpr float kHandOverDelay = 3.f;
    static constexpr float kDelayedSpinSeconds = 0.5f;
    // The animator parameters' ids.
    static const int32_t Spin;
    static const int32_t SpinEnd;

    std::vector<platform::Ref<PanelSpinSlot>> spinSlots;
    std::vector<platform::Ref<platform::GameObject>> slotTransform;
    platform::Ref<platform::GameObject> resultFx;
    platform::Ref<platform::GameObject> objRewardInfo;
    platform::Ref<platform::GameObject> buttonClose;
    platform::Ref<platform::GameObject> buttonInfo;
    platform::Ref<platform::ParticleSystem> fxSparkleft;
    platform::Ref<platform::ParticleSystem> fxSparkright;
    platform::Ref<platform::ParticleSystem> fxSpin;
    platform::Ref<platform::ParticleSystem> fxSpin1;
    platform::Ref<platform::ParticleSystem> fxResult;
    platform::Ref<platform::Text> textLeftTime;
    platform::Ref<platform::Animator> rouletteAnim;
    platform::Ref<platform::Animator> spinAnim;
    platform::Ref<platform::Image> buttonSpin;
    bool bSpecialMode = false;

    int32_t _rewardID = 0;
    bool _bSpinAnim = false;
    bool _bGetReward = false;
    int32_t _indexWifi = 1;
    bool _isInfoOn = false;

    // IPanelSpin. Showing runs the showing steps (OnEnable); hiding takes the buttons away first.
    void Show() override;
    void Hide() override;
    void StartSpinDelayed() override;

    void ClickSpin();
    void ClickInfo();
    void ClickClose();
    void ClickReward();
    void GetRewarItem();
    // "bullet", "cap" or "serum" by the id modulo 3; "unknown" for an id outside 0-8.
    static std::string GetRewardType(int32_t rewardId);
    // The prize's amount as the table has it, "0" outside 0-8.
    static std::string GetRewardAmount(int32_t rewardId, bool isSpecial);
    // The prize drawn by a value of 0-999.
    static int32_t RewardOfDraw(int32_t value);

    void SetButton(bool isOn);
    void Reset();
    void FxSparkOn();
    void FxSparkOff();
    void ChangeSlot();
    void ChangeSlotReset();
    void RefreshLeftTime();
    void OnLocalizeChanged();
    void EndSpin();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void CheckWifi();
    void CheckWifi_Success();
    void BeginSpin();
    void SetSparks(bool isOn);
    void MoveSlots(int32_t offset);
    void HandOver();
    platform::Routine EndSpinCo();
    platform::Routine StartSpinCo();

    // The prize of this spin has been paid; a later end-of-spin event finds nothing to pay.
    bool spinPaid_ = false;
    platform::Subscription languageLink_;
};
