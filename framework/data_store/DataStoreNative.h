#pragma once

#include "framework/data_store/DataStoreBase.h"

namespace OrvaneLib {

// The backend the data store makes on a device: the plain file backend.
class DataStoreNative : public DataStoreBase {};

}  // namespace OrvaneLib
