#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework_services/util/IUtilImpl.h"
#include "framework_services/util/SafeArea.h"
#include "platform/scene/Behaviour.h"
#include "platform/tasks/Completion.h"
#include "platform/text/Json.h"

namespace OrvaneLib {

// The device operations of the build that runs inside the Toss host app, done by the host through its
// bridge. Each request names this object (the utility manager's child "Util") and one of the receivers
// below, where the host's JSON answer arrives; an answer that cannot be read becomes the operation's
// failed answer (false, Unknown) or is ignored, never an error.
//
// The host has no time limit of its own: each request gives its failed answer after 10 s of real time
// without an answer, and a first safe area that never comes lets the start go on with the whole screen.
class UtilToss final : public platform::Behaviour, public IUtilImpl {
public:
    static constexpr std::string_view kTypeName = "OrvaneLib.UtilToss";
    // Extra room at the top for the host's button: more where the host runs on Android.
    static constexpr float kExtraButtonTopMarginAndroid = 10.f;
    static constexpr float kExtraButtonTopMarginOther = 5.f;

    struct ClipboardPayload {
        bool ok = false;
        std::string error;
    };
    struct OsPayload {
        std::string os;
        std::string error;
    };
    struct ScreenAwakePayload {
        bool enabled = false;
        std::string error;
    };
    struct SafeAreaPayload {
        float top = 0.f;
        float bottom = 0.f;
        float left = 0.f;
        float right = 0.f;
        float windowWidth = 0.f;
        float windowHeight = 0.f;
    };

    platform::Rect SafeAreaRect() const override { return safeArea_.rect; }
    SafeAreaRawInsets SafeAreaRaw() const override { return safeArea_.raw; }
    bool HasExtraButton() const override { return true; }
    SafeAreaRawInsets ExtraButtonSafeAreaRaw() const override { return extraButtonSafeArea_; }

    // Reads the host's system, asks for the safe area and its changes, and waits for the first one. An
    // unusable first answer fails the start with "Invalid SafeArea".
    platform::Task<void> InitAsync() override;
    // False at once while another clipboard request waits.
    platform::Task<bool> SetClipboardTextAsync(std::string text) override;
    platform::Task<OsType> GetPlatformOSAsync() override;
    // The app's address rule first (web addresses, and the store's scheme when the settings name one).
    void OpenURL(std::string url) override;
    void QuitApp() override;
    void SetLandscape() override;
    void SetPortrait() override;
    // The keep-awake state the host reports, not whether the change worked. False at once while
    // another keep-awake request waits.
    platform::Task<bool> SetScreenAwakeModeAsync(bool isOn) override;

    // The host's answers.
    void _OnSetClipboardText(const std::string& json);
    void _OnGetPlatformOS(const std::string& json);
    void _OnSetScreenAwakeMode(const std::string& json);
    void _OnInitSafeArea(const std::string& json);
    void _OnSafeArea(const std::string& json);

    // The host's system as read at start.
    OsType osType() const { return _osType; }

protected:
    // Registers the receivers with the bridge.
    void Awake() override;

private:
    void ApplySafeArea(const SafeAreaPayload& area);

    SafeArea safeArea_;
    SafeAreaRawInsets extraButtonSafeArea_{0.f, 0.f, 0.f, 0.f, 0.f, 0.f};
    std::optional<OsType> _pendingOs;
    OsType _osType = OsType::Unknown;
    std::optional<bool> _pendingResultClipboardText;
    bool _isClipboardTextBusy = false;
    std::optional<bool> _pendingResultScreenAwakeMode;
    bool _isScreenAwakeModeBusy = false;
    std::optional<platform::Completion<SafeAreaRawInsets>> _safeAreaInitTcs;
};

CAMPZ_JSON_RECORD(UtilToss::ClipboardPayload, ok, error)
CAMPZ_JSON_RECORD(UtilToss::OsPayload, os, error)
CAMPZ_JSON_RECORD(UtilToss::ScreenAwakePayload, enabled, error)
CAMPZ_JSON_RECORD(UtilToss::SafeAreaPayload, top, bottom, left, right, windowWidth, windowHeight)

}  // namespace OrvaneLib
