#pragma once

#include <cstdint>

// The kind of a battle, written into World by the lobby screens and read by the battle.
enum class BattleMode_Type : int32_t { ArcadeMode = 0, SearchMode = 1, StageMode = 2 };
