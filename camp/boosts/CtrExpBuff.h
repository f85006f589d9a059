#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/scene/Ref.h"
#include "platform/time/DateTime.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "title_lobby/neighbours/CtrExpBuff.h"

namespace camp {

// The lobby's experience boost widget: the running multiplier's icon (x2, x3, x5) and the minutes and
// seconds left, counted down each frame. It hides itself when no boost of those runs, and when the boost
// runs out it ends it in MgrTime, so the multiplier and both preferences go together.
class CtrExpBuff final : public ::CtrExpBuff {
public:
    platform::Ref<platform::Image> imgIcon;
    // The icons of x2, x3 and x5.
    std::vector<std::string> spriteIcons;
    platform::Ref<platform::Text> textTime;
    bool bTimeCheck = false;
    double leftTime = 0.;
    std::string minutes;
    std::string seconds;
    std::optional<platform::DateTime> startTime_exp_buff;
    std::string strSaveTimeName = "startTime_exp_buff";

    // Reads the boost from MgrTime and the stored end, then shows and counts down or hides.
    void SetData() override;

protected:
    void Start() override;
    void Update() override;

private:
    void Hide();
};

}  // namespace camp
