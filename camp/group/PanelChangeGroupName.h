#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/events/Event.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/tasks/Task.h"
#include "platform/ui/InputField.h"
#include "title_lobby/neighbours/PanelChangeGroupName.h"

namespace camp {

class PanelPlayerGroup;

// The group panel's rename view. The first rename is free, every later one costs 30 bottle caps. The
// group name is also the player's nickname on the game server, so a new name is applied only once the
// server takes it: the price is taken when the request goes out and given back when the server refuses,
// cannot be reached in time or there is no account. While a request runs both buttons do nothing.
class PanelChangeGroupName final : public ::PanelChangeGroupName {
public:
    static constexpr std::string_view kWarningSound = "common_sfx_tooltip_warning";
    static constexpr std::string_view kShortOfCapsTerm = "병뚜껑이 부족합니다.";
    static constexpr std::string_view kRenamedTerm = "집단명변경알림";
    static constexpr std::string_view kFailedTerm = "죄송합니다. 잠시 후 다시 이용해 주세요.";
    // Real seconds the server has to answer before the rename is given up.
    static constexpr double kReplySeconds = 10.0;

    platform::Ref<PanelPlayerGroup> panelPlayerGroup;
    platform::Ref<platform::InputField> inputField;
    platform::Ref<platform::GameObject> objFree;
    platform::Ref<platform::GameObject> objBullet;

    void ClickFree();
    void ClickChange();
    // Bound to the end of an edit of the entry while the view shows; it has nothing to do.
    void AddToChatOutput(const std::string& /*text*/) {}

    bool requesting() const { return requesting_; }

protected:
    void OnEnable() override;
    void OnDisable() override { endEdit_.Reset(); }

private:
    struct Price {
        bool free = false;
        int32_t caps = 0;
    };

    // The entry's name when it may be used; otherwise the refusal sounds and there is none.
    std::optional<std::string> EntryName() const;
    void ShowButtons();
    platform::Task<void> RenameAsync(std::string name, Price price);
    static void GiveBack(const Price& price);
    void Apply(const std::string& name);

    bool requesting_ = false;
    platform::Subscription endEdit_;
};

}  // namespace camp
