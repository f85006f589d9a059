#include "framework/system/SystemToss.h"

#include <initializer_list>
#include <utility>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/sdk/TossHostBridge.h"

namespace OrvaneLib {

namespace {

bool IsAnyOf(std::string_view value, std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) {
        if (value == name) {
            return true;
        }
    }
    return false;
}

}  // namespace

void SystemToss::Awake() {
    platform::Engine::Current().System<platform::TossHostBridge>().RegisterReceiver(
        *this, std::string(kVisibilityMethod),
        [this](const std::string& json) { _OnVisibilityChanged(json); });
}

platform::Task<void> SystemToss::InitAsync(FocusHandler focusHandler) {
    _focusHandler = std::move(focusHandler);
    platform::Engine::Current().System<platform::TossHostBridge>().AIT_StartObserveVisibility(
        gameObject().name(), std::string(kVisibilityMethod));
    return platform::CompletedTask();
}

void SystemToss::_OnVisibilityChanged(std::string_view json) {
    // Not JSON, or not a message of this shape (null included): nothing to report.
    const std::optional<VisibilityPayload> payload = platform::JsonDecodeText<VisibilityPayload>(json);
    if (!payload || !_focusHandler) {
        return;
    }
    const std::optional<bool> report = Apply(*payload);
    if (!report) {
        return;
    }
    try {
        _focusHandler(*report);
    } catch (...) {
        // The host cannot take a failure back; the message is dropped like an unreadable one.
        platform::Log::Warning("[SystemToss] The focus handler failed on a visibility message; dropped");
    }
}

std::optional<bool> SystemToss::Apply(const VisibilityPayload& payload) {
    const bool visible = payload.state == "visible";
    // Judged on the hidden mark as it was before this message.
    const bool isFocus = visible && (IsAnyOf(payload.eventType, {"init", "focus", "pageshow", "blur"}) ||
                                     (payload.eventType == "visibilitychange" && _wasHidden));
    if (payload.state == "hidden") {
        _wasHidden = true;
    } else if (visible && IsAnyOf(payload.eventType, {"focus", "pageshow", "visibilitychange"})) {
        _wasHidden = false;
    }
    if (visible && !isFocus) {
        return std::nullopt;
    }
    return isFocus;
}

}  // namespace OrvaneLib
