#pragma once

#include <array>
#include <string_view>

class CtrTitle;

namespace platform {
class GameObject;
}

// The moving scenery of the title scene, built in code: the car with its wheels, body and engine sound,
// the six-layer road with its roadside and passing-car templates, two loose objects on the road, the
// typed caption on the title's canvas, and the lightning bolts' strike motion. The car is handed to the
// title controller, which starts it.
class TitleAnimationScene {
public:
    static constexpr std::array<float, 6> kLayerSpeeds = {0.6f, 1.2f, 2.4f, 4.8f, 9.6f, 15.f};
    static constexpr std::array<std::string_view, 3> kRoadsideTemplates = {
        "Title/Roadside_Sign", "Title/Roadside_Lamp", "Title/Roadside_Wreck"};
    static constexpr std::array<std::string_view, 2> kCarTemplates = {"Title/PassingCar_Far",
                                                                      "Title/PassingCar_Near"};
    static constexpr float kCarStartX = -12.f;
    static constexpr float kRoadY = -2.2f;
    static constexpr float kWheelSpeed = 720.f;
    static constexpr float kPassingCarSpeed = 25.f;
    static constexpr std::string_view kEngineClip = "title_car_engine";
    static constexpr float kEngineClipSeconds = 4.f;

    static void Build(CtrTitle& title, platform::GameObject& canvas);

private:
    static void RegisterTemplates();
    static void BuildRoad();
    static void BuildCar(CtrTitle& title);
    static void BuildLooseObjects();
    static void BuildCaption(platform::GameObject& canvas);
    static void AnimateBolts(const CtrTitle& title);
};
