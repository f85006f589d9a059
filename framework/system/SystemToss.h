#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/system/ISystemImpl.h"
#include "platform/scene/Behaviour.h"
#include "platform/text/Json.h"

namespace OrvaneLib {

// The focus source of the build that runs inside the Toss host app: the host reports its page's
// visibility as JSON messages to _OnVisibilityChanged (registered with the bridge as this object's
// receiver), and the rule there turns them into focus changes. A message that cannot be read, or that
// comes before InitAsync, is dropped without a report.
class SystemToss final : public platform::Behaviour, public ISystemImpl {
public:
    static constexpr std::string_view kTypeName = "OrvaneLib.SystemToss";
    // The method the host is asked to deliver its messages to.
    static constexpr std::string_view kVisibilityMethod = "_OnVisibilityChanged";

    // The host's visibility message; only `state` and `eventType` count.
    struct VisibilityPayload {
        std::string state;
        std::string eventType;
        bool hidden = false;
        double ts = 0;
        std::string error;
    };

    // Keeps the handler and asks the host to send this object's visibility messages.
    platform::Task<void> InitAsync(FocusHandler focusHandler) override;

    // The host's entry: one visibility message.
    void _OnVisibilityChanged(std::string_view json);

    // The page was hidden and has not been seen again since.
    bool wasHidden() const { return _wasHidden; }

protected:
    void Awake() override;

private:
    // The report a message makes, if any; updates _wasHidden.
    std::optional<bool> Apply(const VisibilityPayload& payload);

    FocusHandler _focusHandler;
    bool _wasHidden = false;
};

CAMPZ_JSON_RECORD(SystemToss::VisibilityPayload, state, eventType, hidden, ts, error)

}  // namespace OrvaneLib
