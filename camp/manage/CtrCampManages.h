#pragma once

#include <cstdint>
#include <vector>

#include "camp/manage/CtrCampTopbar.h"
#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"
#include "title_lobby/neighbours/CtrCampManages.h"

namespace camp {

// The camp panel of the lobby with its four tabs (camp, survivors, book, dispatch) and its top bar. It is
// made hidden with the lobby; its first showing puts it in its first state on tab 0, silently. Each
// showing shows the buttons of tabs 1-3 as far as the tutorial has unlocked them; tab 0's always shows.
// While hidden it keeps its tab, so it reopens on the tab it had unless the opener selects another.
//
// A tab number without a view, button or picture is a layout fault: what is missing is passed over.
class CtrCampManages final : public ::CtrCampManages {
public:
    platform::Ref<CtrCampTopbar> _CtrCampTopbar;
    std::vector<platform::Ref<platform::GameObject>> panels;
    std::vector<platform::Ref<platform::Image>> tapImage;
    std::vector<platform::Sprite> tapDefault;
    std::vector<platform::Sprite> tapActvie;
    int32_t selectTapIndex = 0;

    // The tab already selected does nothing at all: no sound, no change of the top bar.
    void SeletTap(int32_t index) override;
    void FirstTapSetting(int32_t index);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void EnsureFirstState();
    void ShowTab(int32_t index, bool shown);
    void SetTopBar(int32_t index);

    bool firstStateSet_ = false;
};

}  // namespace camp
