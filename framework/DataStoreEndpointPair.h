#pragma once

#include <string>

#include "platform/text/Json.h"

namespace OrvaneLib {

// A data-store key whose document is copied to the server, and the server path of that document
// (relative to the base address, without a leading "/").
struct DataStoreEndpointPair {
    std::string DataKey;
    std::string Endpoint;
};
CAMPZ_JSON_RECORD(DataStoreEndpointPair, DataKey, Endpoint)

}  // namespace OrvaneLib
