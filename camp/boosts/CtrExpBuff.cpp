#include "camp/boosts/CtrExpBuff.h"

#include <cmath>

#include "camp/rules/BoostCountdown.h"
#include "game_state/time/MgrTime.h"
#include "game_state/util/StoredDate.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"

namespace camp {
namespace {

// The icon of a multiplier; none for a multiplier the widget has no icon for.
std::optional<std::size_t> IconOf(int32_t multiplier) {
    switch (multiplier) {
        case 2:
            return 0;
        case 3:
            return 1;
        case 5:
            return 2;
        default:
            return std::nullopt;
    }
}

}  // namespace

void CtrExpBuff::Start() {
    SetData();
}

void CtrExpBuff::SetData() {
    MgrTime* time = MgrTime::Instance();
    const std::optional<std::size_t> icon = time != nullptr ? IconOf(time->effectExpBuff) : std::nullopt;
    if (!icon) {
        Hide();
        return;
    }
    if (platform::Image* image = imgIcon.get(); image != nullptr && *icon < spriteIcons.size()) {
        image->sprite(spriteIcons[*icon]);
    }
    startTime_exp_buff = StoredDate::GetLocal(strSaveTimeName);
    if (startTime_exp_buff && (*startTime_exp_buff - platform::Time::Now()).Ticks() > 0) {
        bTimeCheck = true;
        gameObject().SetActive(true);
        return;
    }
    StoredDate::SetLocal(strSaveTimeName, std::nullopt);
    // A boost whose own end has passed ends with its multiplier, not only its stored end.
    time->CheckTime_ExpBuff();
    Hide();
}

void CtrExpBuff::Update() {
    if (!bTimeCheck || !startTime_exp_buff) {
        return;
    }
    leftTime = (*startTime_exp_buff - platform::Time::Now()).TotalSeconds();
    if (leftTime <= 0.) {
        MgrTime* time = MgrTime::Instance();
        if (time != nullptr && time->CheckTime_ExpBuff()) {
            // MgrTime holds a later end (a boost that replaced this one): show that one.
            SetData();
            return;
        }
        Hide();
        return;
    }
    const std::string text = BoostCountdown::Minutes(leftTime);
    const std::size_t colon = text.find(':');
    minutes = text.substr(0, colon);
    seconds = text.substr(colon + 1);
    if (platform::Text* label = textTime.get()) {
        label->text(text);
    }
}

void CtrExpBuff::Hide() {
    bTimeCheck = false;
    gameObject().SetActive(false);
}

}  // namespace camp
