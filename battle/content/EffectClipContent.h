#pragma once

// The animation data of the battle's skeletal effects, which carry no clip data of their own: the hit
// spark on a shield and the legend banner of the arcade, each playing its one animation. Registered once
// per engine, before the scene's pool makes its copies, so no copy plays for a default length.
class EffectClipContent {
public:
    static constexpr float kHitSparkSeconds = 0.3f;
    static constexpr float kLegendSeconds = 1.5f;

    static void RegisterAnimations();
};
