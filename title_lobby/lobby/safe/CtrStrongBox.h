#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/LocalizedText.h"
#include "platform/ui/Text.h"

class PopupStrongBox;

// The safe screen of the lobby: four number wheels, and, while the current safe's hour runs and the
// group has reached level 5, a prize of bullets behind the four-digit code that MgrTime keeps. Dialling
// the code opens the safe, pays its prize and draws the next safe; a wrong code flashes the wheels red.
class CtrStrongBox : public platform::Behaviour {
public:
    static constexpr int32_t kMinGroupLevel = 5;
    static constexpr const char* kLevelTerm = "생존자 집단 레벨이 7이상 되어야 금고를 열 수 있습니다.";
    static constexpr const char* kAlarmInfoTerm = "알람 메세지 각종 깜짝 선물들을 놓치지 말고 받아가세요.";
    static constexpr const char* kWrongCodeTerm = "비밀번호가 틀렸습니다.";
    static constexpr const char* kOpenedTerm = "금고를 열고 아이템을 얻었습니다!";
    static constexpr const char* kCodeSentTerm = "비밀번호가 알람 메시지로 발송되었습니다.";
    static constexpr const char* kAlarmOnTerm = "알람을 활성화 하였습니다";
    static constexpr float kTitleShift = 100.f;
    static constexpr float kSoundWindow = 0.1f;

    platform::Ref<platform::Image> imageFrontFrame;
    platform::Ref<platform::Image> imageSlotBackBg;
    platform::Ref<platform::Image> imageIocnLock;
    // Entry 0 closed, entry 1 open.
    std::array<std::string, 2> spriteFrontFrame;
    std::array<std::string, 2> spriteSlotBackBg;
    platform::Ref<platform::GameObject> fxSuccessFront;
    platform::Ref<platform::GameObject> fxSuccessBack;
    platform::Ref<platform::GameObject> fxSiccessChaBack;
    platform::Ref<platform::GameObject> panelItemEmpty;
    platform::Ref<platform::GameObject> panelItemLock;
    platform::Ref<platform::GameObject> buttonOpen;
    platform::Ref<platform::GameObject> buttonPassword;
    // In the order of the code's digits.
    std::vector<platform::Ref<PopupStrongBox>> numScrollPanels;
    platform::Ref<platform::GameObject> titleObject;
    platform::Ref<platform::GameObject> btnCloseObject;
    platform::Ref<platform::GameObject> strongBox;
    platform::Ref<platform::Text> textItemName;
    platform::Ref<platform::Text> textItemDadayCout;
    platform::Ref<platform::LocalizedText> textInfo;

    bool isEmpty = true;
    bool isBlock = false;
    bool isPopupOpen = false;
    std::string hint;
    bool soundReady = false;
    float soundTime = kSoundWindow;

    // Shows the screen (the opening steps run as it becomes active).
    void Show();

    void CheckingPassword();
    void CallPasswordMessage();
    void AlramActive();
    void ClosePopup();

    void ItemSetting(const std::string& name, const std::string& daday);
    // The four wheels' digits, wheel 0 first.
    std::string GetLastNumCheck() const;
    void OpenSuccessStrongBox();
    void OpenFaileStrongBox();
    // The wheels' step sound, at most once per throttle window.
    void PlayerScrollUpDownSound();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void SetClosedLook();
    void ShowPrize(bool locked);
    void ShowSuccessEffects(bool shown);
    void SetFrames(std::size_t entry);
    static int32_t GroupLevel();
};
