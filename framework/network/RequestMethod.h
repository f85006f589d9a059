/*
 * Names the four HTTP methods a queued request can carry.
 */
#pragma once

#include <cstdint>

namespace OrvaneLib {

enum class RequestMethod : std::int32_t { Get = 0, Post = 1, Put = 2, Delete = 3 };

}  // namespace OrvaneLib
