#pragma once

#include "framework/data_store/ISerializer.h"

namespace OrvaneLib {

// A serialiser that writes and reads nothing: no text, no bytes, and the type's default value. The data
// store never uses it.
class CompactSerializer final : public ISerializer {
protected:
    bool WritesText() const override { return false; }
    Outcome<std::optional<platform::Json>> ReadDocument(std::string_view) const override {
        return std::optional<platform::Json>{};
    }
};

}  // namespace OrvaneLib
