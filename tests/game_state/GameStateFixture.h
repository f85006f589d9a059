#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "game_state/records/PlayerInfo.h"
#include "game_state/world/World.h"
#include "platform/random/ScriptedRandom.h"
#include "tests/support/EngineFixture.h"

namespace campz::test {

// The scripted random source, which also notes the bounds every integer and float draw was asked for.
class RecordingRandom : public platform::ScriptedRandom {
public:
    using ScriptedRandom::ScriptedRandom;

    std::int32_t RangeInt(std::int32_t min, std::int32_t maxExclusive) override {
        intBounds.emplace_back(min, maxExclusive);
        return ScriptedRandom::RangeInt(min, maxExclusive);
    }
    float RangeFloat(float min, float maxInclusive) override {
        floatBounds.emplace_back(min, maxInclusive);
        return ScriptedRandom::RangeFloat(min, maxInclusive);
    }
    void ClearBounds() {
        intBounds.clear();
        floatBounds.clear();
    }

    std::vector<std::pair<std::int32_t, std::int32_t>> intBounds;
    std::vector<std::pair<float, float>> floatBounds;
};

// The engine on its manual clock with the game state on it, and a recording scripted random source.
class GameStateFixture : public EngineFixture {
protected:
    GameStateFixture() {
        auto source = std::make_unique<RecordingRandom>(7u);
        random = source.get();
        engine().random(std::move(source));
        // An installation whose survivors' unique ids were renewed already: World's first frame starts no
        // renewal (and no save) unless a test asks for one.
        engine().preferences().SetInt("ResetUniqueID", 1);
    }

    World& world() { return *World::Instance(); }

    // An owned survivor put straight into the list (no rolls, no table skills), its index set.
    std::shared_ptr<PlayerInfo> Own(std::int32_t playerID, std::int32_t uniqueID = -1) {
        auto info = std::make_shared<PlayerInfo>();
        info->playerID = playerID;
        info->uniqueID = uniqueID;
        info->index = static_cast<std::int32_t>(world().listPlayer.size());
        world().listPlayer.push_back(info);
        return info;
    }

    RecordingRandom* random = nullptr;
};

}  // namespace campz::test
