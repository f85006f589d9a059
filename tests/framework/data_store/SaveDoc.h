#pragma once

#include <cstdint>
#include <string>

#include "platform/text/Json.h"

namespace campz::test {

// A small document for the data store's tests.
struct SaveDoc {
    std::string name;
    std::int32_t level = 0;

    bool operator==(const SaveDoc&) const = default;
};
CAMPZ_JSON_RECORD(SaveDoc, name, level)

}  // namespace campz::test
