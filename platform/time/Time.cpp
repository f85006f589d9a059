/*
 * Answers static time queries from the current engine and holds no state itself; frame values are
 * fixed by the engine's FrameTime, while real time and the wall clock are asked for on each call.
 */
#include "platform/time/Time.h"

#include "platform/Engine.h"

namespace platform {

float Time::deltaTime() {
    return Engine::Current().time().deltaTime;
}
float Time::unscaledDeltaTime() {
    return Engine::Current().time().unscaledDeltaTime;
}
double Time::time() {
    // Double matters here: past 16384 s, about four and a half hours, a float could only step by
    // about 2 ms.
    return static_cast<double>(Engine::Current().time().scaledNs) / 1e9;
}
double Time::unscaledTime() {
    return static_cast<double>(Engine::Current().time().unscaledNs) / 1e9;
}
double Time::realtimeSinceStartup() {
    return static_cast<double>(Engine::Current().RealNanoseconds()) / 1e9;
}
float Time::timeScale() {
    return Engine::Current().time().timeScale;
}
void Time::timeScale(float scale) {
    Engine::Current().timeScale(scale);
}
std::int64_t Time::frameCount() {
    return Engine::Current().time().frameCount;
}

DateTime Time::UtcNow() {
    return Engine::Current().clock().UtcNow();
}

DateTime Time::Now() {
    Clock& clock = Engine::Current().clock();
    return clock.UtcNow().ToLocalTime(clock.LocalZone());
}

const TimeZone& Time::LocalZone() {
    return Engine::Current().clock().LocalZone();
}

}  // namespace platform
