/*
 * Puts the survivor's lives, ammunition and damage flash on screen when its callers push new
 * values; nothing is polled. InitHealth decides whether lives are shown at all and keeps the
 * answer in bShowPlayerLife, which UpdateHealth obeys afterwards. Lives and gauge bars share
 * ShowFirst, while the flash is a chain of two fades.
 */
#include "battle/hud/ViewPlayer.h"

#include <string>

#include "battle/player/CtrPlayer.h"
#include "platform/text/NumberText.h"
#include "platform/tween/Tween.h"
#include "platform/tween/WidgetTween.h"

namespace {

// Each object active exactly when its index is below the count.
void ShowFirst(const std::vector<platform::Ref<platform::GameObject>>& objects, int32_t count) {
    for (std::size_t i = 0; i < objects.size(); ++i) {
        if (platform::GameObject* object = objects[i].get()) {
            // The index is widened to a signed type, so a negative count hides every object
            // instead of turning into a huge unsigned number.
            object->SetActive(static_cast<int64_t>(i) < count);
        }
    }
}

// The gauge bars lit for count shots left of total: by quarters of the ratio, none when empty, all
// when the magazine has no size.
int32_t LitBars(int32_t count, int32_t total) {
    if (count <= 0) {
        // Tested before the magazine size, so 0 of 0 lights no bar.
        return 0;
    }
    if (total <= 0) {
        return 4;
    }
    // Of 30 shots, 23 give 0.77 and four bars, 15 give 0.5 and three, 7 give 0.23 and one.
    const float ratio = static_cast<float>(count) / static_cast<float>(total);
    if (ratio >= 0.75f) {
        return 4;
    }
    if (ratio >= 0.5f) {
        return 3;
    }
    return ratio >= 0.25f ? 2 : 1;
}

}  // namespace

void ViewPlayer::Awake() {
    ctrPlayer = gameObject().GetComponent<CtrPlayer>();
}

void ViewPlayer::InitHealth() {
    const CtrPlayer* player = ctrPlayer.get();
    if (!bShowPlayerLife || player == nullptr) {
        return;
    }
    if (player->totalHealth == 1) {
        // Stays false from here on, so later UpdateHealth calls leave the life icons alone.
        bShowPlayerLife = false;
        if (platform::GameObject* group = objPlayerLife.get()) {
            group->SetActive(false);
        }
        return;
    }
    if (platform::GameObject* group = objPlayerLife.get()) {
        group->SetActive(true);
    }
    ShowFirst(objLifes, player->totalHealth);
    ShowFirst(objLifes_PlayerTotal, player->totalHealth);
}

void ViewPlayer::UpdateHealth() {
    const CtrPlayer* player = ctrPlayer.get();
    if (bShowPlayerLife && player != nullptr) {
        ShowFirst(objLifes, player->health);
        ShowFirst(objLifes_Player, player->health);
    }
    // Outside the condition, so damage flashes even when the lives are hidden.
    Flash();
}

void ViewPlayer::Flash() {
    platform::Image* image = imgDmg.get();
    if (image == nullptr) {
        return;
    }
    // Stops a flash still running, whose completion would otherwise hide the image in the middle
    // of the new one.
    platform::Tween::Kill(*image);
    image->gameObject().SetActive(true);
    image->alpha(0.f);
    // The callbacks run later and hold a Ref rather than the pointer, so each can check that the
    // image still exists.
    const platform::Ref<platform::Image> flash(*image);
    platform::WidgetTween::Fade(*image, 1.f, kFlashIn).OnComplete([flash] {
        platform::Image* live = flash.get();
        if (live == nullptr) {
            return;
        }
        platform::WidgetTween::Fade(*live, 0.f, kFlashOut).SetDelay(kFlashHold).OnComplete([flash] {
            if (platform::Image* shown = flash.get()) {
                shown->gameObject().SetActive(false);
            }
        });
    });
}

void ViewPlayer::UpdateMagazine(int32_t count, int32_t totalcount) {
    if (platform::Text* text = textMagazine.get()) {
        text->text(std::to_string(count) + "/" + std::to_string(totalcount));
    }
    ShowFirst(objMagazineGauges, LitBars(count, totalcount));
}

void ViewPlayer::UpdateBullet(int32_t count) {
    if (platform::Text* text = textBullet01.get()) {
        text->text(platform::NumberText::Format(count, platform::NumberText::Pattern::N0));
    }
}
