#pragma once

// Where a mission row stands: its target not met yet, claimable, or every level claimed.
enum class ItemState { disable = 0, enable = 1, finish = 2 };
