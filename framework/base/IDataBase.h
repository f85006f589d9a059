#pragma once

namespace OrvaneLib {

// Marks the data handed to ObjectBaseMB::SetAsync.
class IDataBase {
public:
    virtual ~IDataBase() = default;
};

}  // namespace OrvaneLib
