#pragma once

#include <functional>
#include <string>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/time/DateTime.h"
#include "platform/ui/Text.h"

// The chooser of an account link whose provider account already holds a save: the server's data, the
// device's data, or neither (closed). It answers once per Show: the first button pressed takes its
// callback, the panel hides, and every later press does nothing.
class PanelLinkAccount : public platform::Behaviour {
public:
    platform::Ref<platform::Text> textStoreTimeServer;
    platform::Ref<platform::Text> textDescServer;
    platform::Ref<platform::Text> textDescLocal;

    // Shows when the server's save was stored (in UTC) and the two summaries (an empty one leaves its
    // text as it is).
    void Show(platform::DateTime updatedAt, const std::string& serverSummary, const std::string& localSummary,
              std::function<void()> onServer, std::function<void()> onLocal, std::function<void()> onClose);

    void OnClick_ServerData();
    void OnClick_LocalData();
    void OnClick_Close();

    bool selected() const { return _selected; }

private:
    void Answer(std::function<void()> PanelLinkAccount::*callback);
    void _ClearCallbacks();

    std::function<void()> _serverDataSelectCallback;
    std::function<void()> _localDataSelectCallback;
    std::function<void()> _closeCallback;
    bool _selected = false;
};
