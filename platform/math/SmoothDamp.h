#pragma once

#include <limits>

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace platform {

// Critically damped smoothing towards a target: the spring-damper step of Game Programming Gems 4
// ("Critically Damped Ease-In/Ease-Out Smoothing"), with ω = 2 / smoothTime, x = ω·Δt and the decay
// approximated as e^-x ≈ 1 / (1 + x + 0.48x² + 0.235x³):
//     change = current − target (its length limited to maxSpeed · smoothTime)
//     temp = (velocity + ω·change)·Δt
//     velocity = (velocity − ω·temp)·decay
//     result = target + (change + temp)·decay
// A step that would pass the target stops on it with zero velocity. smoothTime is at least 0.0001 s; a
// step of Δt ≤ 0 changes nothing. velocity is carried between calls by the caller.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = std::numeric_limits<float>::infinity());
Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float deltaTime,
                   float maxSpeed = std::numeric_limits<float>::infinity());
Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime,
                   float maxSpeed = std::numeric_limits<float>::infinity());

}  // namespace platform
