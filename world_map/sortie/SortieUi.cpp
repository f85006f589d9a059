/*
 * Places, stops and slides the parts of the sortie panels, plays their sounds and shows their
 * toasts. The position and motion helpers accept a reference whose object is gone: placing and
 * stopping then do nothing, reading gives 0 and a move gives no tween. SortieChoicePanel::WhenDone
 * takes that last case as a finished move, so a panel lacking a part still opens and closes.
 */
#include "world_map/sortie/SortieUi.h"

#include "game_state/loading/GameManager.h"
#include "game_state/sound/SoundManager.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTween.h"
#include "platform/ui/Localization.h"

namespace {

platform::Vector2 Place(const platform::Ref<platform::GameObject>& part) {
    const platform::GameObject* live = part.get();
    return live != nullptr ? live->transform().anchoredPosition() : platform::Vector2{};
}

std::optional<platform::Tween> Eased(platform::Tween tween, float delay) {
    tween.SetEase(platform::Ease::OutCubic).SetDelay(delay);
    return tween;
}

}  // namespace

void SortieUi::Play(std::string_view effect) {
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->PlayEffect(effect);
    }
}

void SortieUi::MiddleToast(std::string_view term) {
    // Needs a living GameManager, whereas Play just stays silent without a SoundManager.
    GameManager::Instance()->MiddleToast(platform::Localization::Current().Translate(term), false);
}

void SortieUi::PlaceX(const platform::Ref<platform::GameObject>& part, float x) {
    if (platform::GameObject* live = part.get()) {
        // The y is read back and written again, so only the horizontal place changes.
        live->transform().anchoredPosition({x, live->transform().anchoredPosition().y});
    }
}

void SortieUi::PlaceY(const platform::Ref<platform::GameObject>& part, float y) {
    if (platform::GameObject* live = part.get()) {
        live->transform().anchoredPosition({live->transform().anchoredPosition().x, y});
    }
}

float SortieUi::X(const platform::Ref<platform::GameObject>& part) {
    return Place(part).x;
}

float SortieUi::Y(const platform::Ref<platform::GameObject>& part) {
    return Place(part).y;
}

void SortieUi::Stop(const platform::Ref<platform::GameObject>& part) {
    if (platform::GameObject* live = part.get()) {
        // Called before a new slide, as in PanelPlayerChange::StopMotion, so that an old tween
        // doesn't go on pulling the part elsewhere.
        platform::Tween::Kill(live->transform());
    }
}

std::optional<platform::Tween> SortieUi::MoveX(const platform::Ref<platform::GameObject>& part, float x,
                                               float seconds, float delay) {
    platform::GameObject* live = part.get();
    if (live == nullptr) {
        return std::nullopt;
    }
    // The target is absolute and the slide starts from where the part stands, so a panel closed
    // halfway in turns back without a jump.
    return Eased(platform::TransformTween::AnchorMoveX(live->transform(), x, seconds), delay);
}

std::optional<platform::Tween> SortieUi::MoveY(const platform::Ref<platform::GameObject>& part, float y,
                                               float seconds, float delay) {
    platform::GameObject* live = part.get();
    if (live == nullptr) {
        return std::nullopt;
    }
    return Eased(platform::TransformTween::AnchorMoveY(live->transform(), y, seconds), delay);
}
