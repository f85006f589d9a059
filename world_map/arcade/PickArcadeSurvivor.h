#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class PlayerInfo;

// The survivors who may play the season: those who carry its weapon and are real entries (an id of -1
// is none), as positions in the list, in list order.
std::vector<int32_t> ArcadeSurvivors(const std::vector<std::shared_ptr<PlayerInfo>>& list, int32_t weapon);

// Who plays the arcade run: none when no survivor carries the season's weapon; the current survivor's
// position when it does; otherwise the strongest by damage (strictly greater, so a tie keeps the
// earlier), and the first of them when none has any damage, so that the run is never offered to a
// survivor of another weapon.
std::optional<int32_t> PickArcadeSurvivor(const std::vector<std::shared_ptr<PlayerInfo>>& list,
                                          int32_t weapon, const PlayerInfo& current);
