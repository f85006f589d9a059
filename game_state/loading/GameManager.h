#pragma once

#include <string>
#include <string_view>

#include "framework/base/Singleton.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/tasks/Task.h"

class PanelLoading;
class PanelTextAlram;

// Every change of scene and every toast of the game goes through here. A load can show the loading
// screen (fade to black, the loading panel, the save, a progress bar) and switches the new scene in when
// it is ready; the new scene's controller takes the panel down itself (PanelLoading::LoadingOff). One
// load at a time: a SceneLoad while one runs is dropped, not queued.
//
// Owns the loading canvas and the toast canvas, copies of the built-in templates "Canvas_Loading" and
// "Canvas_Alram" kept under its own object, so they live as long as it does. Game-wide singleton.
class GameManager : public OrvaneLib::Singleton<GameManager> {
public:
    static constexpr std::string_view kTypeName = "GameManager";
    static constexpr std::string_view kLoadingCanvas = "Canvas_Loading";
    static constexpr std::string_view kAlramCanvas = "Canvas_Alram";
    // Unscaled waits of the load: before the save, and at 100 % before the switch.
    static constexpr std::int64_t kBeforeSaveMs = 1000;
    static constexpr std::int64_t kAtFullMs = 200;

    platform::Ref<PanelLoading> _PanelLoading;
    platform::Ref<PanelTextAlram> _PanelTextAlram;
    platform::Ref<platform::GameObject> loadingPanel;
    platform::Ref<platform::GameObject> alramPanel;
    // A scene load runs.
    bool bLoading = false;

    // Starts the load of the scene, with the loading screen when loadingOnOff is set, unless one runs.
    void SceneLoad(std::string scene, bool loadingOnOff);
    // The load sequence. Whatever happens in it, the loading word pulses and bLoading clears at its end;
    // a failure is logged, and the loading screen it showed is taken down when no new scene came.
    platform::Task<void> SceneLoadAsync(std::string scene, bool value);
    // With the loading screen: the bar at progress01 (at least 0.03) and the percent text.
    void UpdateLoadingProgressUI(bool showLoading, float progress01);

    // Toasts. The texts are shown as given (callers translate them), except the term of
    // MiddleToastWithVaule, which is translated with its "value01". The middle ones sound first.
    void MiddleToast(std::string text, bool isGray);
    void MiddleToast(std::string text, std::string subtext, bool isGray);
    void MiddleToastWithVaule(std::string text, std::string value, bool isGray);
    void MiddleMissionToast(std::string text);
    void BottomToast(std::string text);
    void BottomWarringToast(std::string text);
    void MiddleToast_Tutorial(std::string text, bool isGray);
    void DisableToastTutorial();

protected:
    // Makes the two canvases and keeps them under this object.
    void Awake() override;

private:
    static void PlayToastSound();
};
