#pragma once

#include <cstdint>
#include <string_view>

#include "framework/ui/PopupBase.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"

namespace platform {
class GameObject;
}

namespace OrvaneLib {

// The notice that the account's data was changed elsewhere (another device saved over it). It covers
// every screen, the loading overlay included, and its one button quits the app, so that play does not
// go on over the stale copy on this device. The data store makes it from its template by path, one per
// reply that says so.
class PopupServerDataChangeNotice : public PopupBase {
public:
    static constexpr std::string_view kResourcePath = "Prefab/Popup/PopupServerDataChangeNotice";
    static constexpr std::int32_t kSortingOrder = 5001;

    // The notice's object: a canvas in front of everything that swallows touches, the texts, and the
    // confirm button wired into btnConfirm.
    static void BuildTemplate(platform::GameObject& root);

    // Quits the app through the utility manager (the platform's own quit when there is none).
    void OnClick_Confirm();

    platform::Ref<platform::Button> btnConfirm;

protected:
    // Joins the button to OnClick_Confirm.
    void Init() override;
};

}  // namespace OrvaneLib
