#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/tasks/Task.h"
#include "title_lobby/lobby/IGiftBoxOpener.h"

// The lobby's way into the gift box: once the lobby's network check has passed (its spinner running), it
// asks the gift service for the list, ends the spinner and opens the popup, or refreshes the one open.
// Without a list nothing opens. One load at a time.
class GiftBoxOpener : public platform::Behaviour, public IGiftBoxOpener {
public:
    void OpenGiftBox() override;
    bool loading() const { return loading_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static platform::Task<void> OpenAsync(platform::Ref<GiftBoxOpener> self);
    void Show();

    bool loading_ = false;
};
