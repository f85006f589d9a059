#pragma once

// What the game state calls on a screen's UICanvasView: its canvases and their pointer ray-caster.
class IUICanvasView {
public:
    virtual ~IUICanvasView() = default;

    // Enables or disables every canvas of the view and its pointer ray-caster.
    virtual void SetView(bool isOn) = 0;
};
