#pragma once

#include <cstdint>
#include <string>

#include "platform/text/Json.h"

namespace OrvaneLib {

// The body of a data-store post: the document's JSON text as one string (not a nested object), how it
// was saved, the data version and whether the server must take it over its own copy (1) or not (0).
struct DataSaveRequestBody {
    std::string data;
    std::string save_mode;
    std::int32_t data_version = 0;
    std::int32_t force_update = 0;
};
CAMPZ_JSON_RECORD(DataSaveRequestBody, data, save_mode, data_version, force_update)

}  // namespace OrvaneLib
