#pragma once

#include <cstdint>

// The look of a book page: not all its survivors held, its reward claimable, or claimed and cooling down.
enum class BookItemState : int32_t { disable = 0, enable = 1, wait = 2 };
