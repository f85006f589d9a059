/*
 * Turns a cooldown key into one of two looks, judged by the clock at the moment of the call.
 */
#include "world_map/store/AdvertWaitView.h"

#include "platform/time/Time.h"
#include "world_map/rules/AdCooldown.h"

double AdvertWaitView::Refresh(std::string_view key) const {
    const double left = AdCooldown::SecondsLeft(key, platform::Time::Now());
    Show(left <= 0.);
    // At zero the text is left as it was, since Show has just hidden the wait group.
    if (platform::Text* text = countdown.get(); text != nullptr && left > 0.) {
        text->text(AdCooldown::Countdown(left));
    }
    return left;
}

void AdvertWaitView::Show(bool ready) const {
    if (platform::Button* live = button.get()) {
        live->gameObject().SetActive(ready);
    }
    if (platform::GameObject* live = wait.get()) {
        live->SetActive(!ready);
    }
}

// Leaves the wait group alone; the next Show or Refresh settles both parts again.
void AdvertWaitView::HideButton() const {
    if (platform::Button* live = button.get()) {
        live->gameObject().SetActive(false);
    }
}
