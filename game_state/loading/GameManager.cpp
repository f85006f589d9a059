/*
 * Runs scene changes and passes toasts on to the toast panel. Awake registers the canvas
 * templates, makes both canvases and looks up their panels, which the other methods reach through
 * Refs checked for null at each use. SceneLoad sets bLoading and starts SceneLoadAsync, which
 * shows the loading panel, saves the world, loads the scene with its activation held back, lets it
 * in and clears bLoading at the end. The toast methods hand their texts to PanelTextAlram.
 */
#include "game_state/loading/GameManager.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <stdexcept>
#include <utility>

#include "game_state/loading/GameCanvasTemplates.h"
#include "game_state/loading/LocalizedLoadingText.h"
#include "game_state/loading/PanelLoading.h"
#include "game_state/sound/SoundList.h"
#include "game_state/sound/SoundManager.h"
#include "game_state/toasts/PanelTextAlram.h"
#include "game_state/world/World.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/scene/AsyncOperation.h"
#include "platform/scene/SceneManager.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Wait.h"

namespace {

constexpr std::string_view kTag = "[GameManager] ";

// A copy of a built-in canvas template moved under the owner, keeping its local placement.
platform::GameObject* MakeCanvas(std::string_view path, platform::GameObject& owner) {
    platform::GameObject* canvas = platform::Object::Instantiate(path);
    if (canvas != nullptr) {
        canvas->SetParent(&owner, false);
    }
    return canvas;
}

}  // namespace

// A panel Ref stays empty when its canvas could not be made or holds no such component; the
// methods below then skip that panel and carry on. The templates are registered first because
// MakeCanvas instantiates them by name.
void GameManager::Awake() {
    GameCanvasTemplates::Register(platform::Engine::Current().templates());
    loadingPanel = MakeCanvas(kLoadingCanvas, gameObject());
    alramPanel = MakeCanvas(kAlramCanvas, gameObject());
    if (platform::GameObject* alram = alramPanel.get()) {
        _PanelTextAlram = alram->GetComponentInChildren<PanelTextAlram>(true);
    }
    if (platform::GameObject* loading = loadingPanel.get()) {
        _PanelLoading = loading->GetComponentInChildren<PanelLoading>(true);
    }
}

// ---- scene loading --------------------------------------------------------------------------------------

void GameManager::SceneLoad(std::string scene, bool loadingOnOff) {
    if (bLoading) {
        return;
    }
    // Set before the task starts, so a SceneLoad made while this one waits is turned away above.
    // SceneLoadAsync does not test the flag itself.
    bLoading = true;
    platform::Task<void> load = SceneLoadAsync(std::move(scene), loadingOnOff);
    // Nobody awaits the task, so SceneLoadAsync has to catch and log its own exceptions.
    load.Forget();
}

platform::Task<void> GameManager::SceneLoadAsync(std::string scene, bool value) {
    const platform::CancellationToken token = destroyCancellationToken();
    bool shown = false;
    // Declared outside the try block so that the clean-up can still ask whether the scene was
    // switched in.
    std::shared_ptr<platform::AsyncOperation> operation;
    try {
        if (value) {
            if (PanelLoading* panel = _PanelLoading.get()) {
                panel->LoadingOn();
                shown = true;
            }
            // The wait and the save happen only with the loading screen; with value false the
            // scene changes without a save here. At normal game speed the 0.3 s fade to black is
            // over well before the 1000 ms are.
            platform::WaitAwaiter beforeSave =
                platform::Delay(kBeforeSaveMs, platform::ClockKind::Unscaled, token);
            co_await beforeSave;
            if (World* world = World::Instance()) {
                world->SaveData();
            }
        }
        operation = platform::SceneManager::LoadSceneAsync(scene);
        // A missing operation becomes an exception so that it takes the same logged way out,
        // through the clean-up, as other failures.
        if (!operation) {
            throw std::runtime_error("no scene has that name");
        }
        operation->allowSceneActivation = false;
        // With activation held back, 0.9 counts as fully loaded. Dividing by 0.9 stretches the
        // range to 0–1, so a progress of 0.45 is shown as 50 %.
        while (operation->progress < 0.9f) {
            UpdateLoadingProgressUI(value, operation->progress / 0.9f);
            platform::WaitAwaiter next = platform::NextFrame(token);
            co_await next;
        }
        // The loop draws only values below 0.9, so the full bar has to be drawn here.
        UpdateLoadingProgressUI(value, 1.f);
        platform::WaitAwaiter atFull = platform::Delay(kAtFullMs, platform::ClockKind::Unscaled, token);
        co_await atFull;
        operation->allowSceneActivation = true;
        // The lambda holds its own share of the operation, which keeps it alive for as long as the
        // wait keeps the lambda.
        platform::WaitAwaiter activated =
            platform::WaitUntil([operation] { return operation->isDone; }, token);
        co_await activated;
    } catch (const platform::OperationCanceledException&) {
        platform::Log::Warning(std::string(kTag) + "SceneLoad \"" + scene + "\" was cancelled");
    } catch (const std::exception& e) {
        platform::Log::Warning(std::string(kTag) + "SceneLoad \"" + scene + "\" failed: " + e.what());
    } catch (...) {
        platform::Log::Warning(std::string(kTag) + "SceneLoad \"" + scene + "\" failed");
    }
    // The player is not left under a loading screen that no new scene will take down.
    const bool switched = operation && operation->isDone;
    // Read again from the Ref, since the panel may have gone during the waits.
    PanelLoading* panel = _PanelLoading.get();
    if (shown && !switched && panel != nullptr) {
        panel->LoadingOff();
    }
    if (panel != nullptr) {
        panel->LoadingDone();
    }
    bLoading = false;
}

void GameManager::UpdateLoadingProgressUI(bool showLoading, float progress01) {
    PanelLoading* panel = _PanelLoading.get();
    if (!showLoading || panel == nullptr) {
        return;
    }
    if (platform::Slider* bar = panel->loadingBar.get()) {
        // Only the bar has a lower limit: progress 0 draws it at 0.03 while the text says 0 %. The
        // percent is cut, not rounded, so 0.995 reads 99 %.
        bar->value(std::max(progress01, PanelLoading::kLeastBar));
    }
    if (platform::Text* percent = panel->textLoading.get()) {
        percent->text(LocalizedLoadingText::FormatPercent(static_cast<int32_t>(progress01 * 100.f)));
    }
}

// ---- toasts ---------------------------------------------------------------------------------------------

void GameManager::PlayToastSound() {
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->PlayEffect(SoundList::sound_common_sfx_tooltip);
    }
}

void GameManager::MiddleToast(std::string text, bool isGray) {
    // The sound does not depend on the panel: it plays even when the toast Ref is empty.
    PlayToastSound();
    if (PanelTextAlram* toasts = _PanelTextAlram.get()) {
        toasts->MiddleToast(std::move(text), isGray);
    }
}

void GameManager::MiddleToast(std::string text, std::string subtext, bool isGray) {
    PlayToastSound();
    if (PanelTextAlram* toasts = _PanelTextAlram.get()) {
        toasts->MiddleToast(std::move(text), std::move(subtext), isGray);
    }
}

void GameManager::MiddleToastWithVaule(std::string text, std::string value, bool isGray) {
    PlayToastSound();
    if (PanelTextAlram* toasts = _PanelTextAlram.get()) {
        toasts->MiddleToastWithValue(std::move(text), std::move(value), isGray);
    }
}

void GameManager::MiddleMissionToast(std::string text) {
    PlayToastSound();
    if (PanelTextAlram* toasts = _PanelTextAlram.get()) {
        toasts->MiddleMissionToast(std::move(text));
    }
}

// Both bottom toasts use the same panel method, told apart by the flag, which is true for the
// warning. Neither plays a sound here.
void GameManager::BottomToast(std::string text) {
    if (PanelTextAlram* toasts = _PanelTextAlram.get()) {
        toasts->BottomToast(std::move(text), false);
    }
}

void GameManager::BottomWarringToast(std::string text) {
    if (PanelTextAlram* toasts = _PanelTextAlram.get()) {
        toasts->BottomToast(std::move(text), true);
    }
}

void GameManager::MiddleToast_Tutorial(std::string text, bool isGray) {
    if (PanelTextAlram* toasts = _PanelTextAlram.get()) {
        toasts->MiddleToast_Tutorial(std::move(text), isGray);
    }
}

void GameManager::DisableToastTutorial() {
    if (PanelTextAlram* toasts = _PanelTextAlram.get()) {
        toasts->DisableMiddleToastTutorial();
    }
}
