#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/math/Vector3.h"

class CtrPlayer;

namespace platform {
class Engine;
}  // namespace platform

namespace campz::test {

// A player at a search, stage or arcade battle's controls, for any driver that steps the engine: each
// frame from its start it walks to the height of the nearest living enemy (its muzzle level with the
// enemy's head), faces it and holds fire (letting go only to turn); it rolls when hit, and once a stage
// wave is cleared it walks into the next-wave gate. Its cues, from their frame on: switch to special
// bullets at the first frame the switch shows, and throw a bomb at the first frame the bomb button shows
// with an enemy within kBombReach in front. Each roll, cue and gate walk is noted ("bot …").
//
// The driver calls Step with the number of the frame about to run, before it runs.
class BattleBot {
public:
    static constexpr std::int64_t kWholeRun = std::int64_t{1} << 40;
    static constexpr float kBombReach = 4.f;

    BattleBot(platform::Engine& engine, std::function<void(const std::string&)> note);

    void Play(std::int64_t fromFrame, std::int64_t frames = kWholeRun);
    void SpecialBullets(std::int64_t frame) { specialCue_ = frame; }
    void Bomb(std::int64_t frame) { bombCue_ = frame; }
    void Step(std::int64_t next);

    // Presses the element of the battle HUD set on show; false when that set's element is hidden.
    static bool PressHud(std::size_t element);

private:
    void Aim(CtrPlayer& survivor, const platform::Vector3& target, std::int64_t next);
    void Release(CtrPlayer& survivor);

    platform::Engine& engine_;
    std::function<void(const std::string&)> note_;
    std::int64_t from_ = -1;
    std::int64_t until_ = -1;
    std::int64_t specialCue_ = -1;
    std::int64_t bombCue_ = -1;
    bool firing_ = false;
    bool atGate_ = false;
    std::int32_t health_ = 0;
};

}  // namespace campz::test
