/*
 * Shows the bullet boost and counts it down in a routine. SetData checks the boost with MgrTime,
 * shows the widget and restarts the routine, which sleeps for the delay of the current text band
 * and ends the boost once its time has passed.
 */
#include "camp/boosts/CtrBulletBuff.h"

#include "camp/rules/BoostCountdown.h"
#include "game_state/time/MgrTime.h"
#include "platform/scene/GameObject.h"
#include "platform/tasks/Wait.h"
#include "platform/time/Time.h"

namespace camp {

void CtrBulletBuff::OnEnable() {
    if (!settingData_) {
        SetData();
    }
}

void CtrBulletBuff::SetData() {
    MgrTime* time = MgrTime::Instance();
    if (time == nullptr || !time->bBulletBuff) {
        bTimeCheck = false;
        gameObject().SetActive(false);
        return;
    }
    bTimeCheck = time->CheckTime_BulletBuff();
    if (!bTimeCheck) {
        gameObject().SetActive(false);
        return;
    }
    settingData_ = true;
    gameObject().SetActive(true);
    settingData_ = false;
    startTime = time->startTime_bullet_buff;
    // No wait before the first pass, so the text is right as soon as the widget shows.
    delayTime = 0.f;
    // Stopping the old routine first keeps a repeated SetData from leaving two countdowns. Under a
    // hidden parent none is started; OnEnable calls SetData again when the widget really appears.
    StopAllCoroutines();
    if (gameObject().activeInHierarchy()) {
        StartCoroutine(CountdownCo());
    }
}

platform::Routine CtrBulletBuff::CountdownCo() {
    while (true) {
        co_await platform::WaitForSeconds(delayTime);
        // A missing time counts as -1 and so takes the ending branch.
        leftTime = startTime ? (*startTime - platform::Time::Now()).TotalSeconds() : -1.;
        if (leftTime < 0.) {
            if (MgrTime* time = MgrTime::Instance()) {
                time->EndBulletBuff();
            }
            delayTime = 0.f;
            // Hiding stops this routine, so it is the last step.
            gameObject().SetActive(false);
            co_return;
        }
        BoostCountdown::Band band = BoostCountdown::Bullet(leftTime);
        if (platform::Text* label = textTime.get()) {
            label->text(std::move(band.text));
        }
        delayTime = band.delay;
    }
}

}  // namespace camp
