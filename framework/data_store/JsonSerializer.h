#pragma once

#include "framework/data_store/ISerializer.h"

namespace OrvaneLib {

// The data store's serialiser: compact JSON without type names, members in declared order; strict
// reading.
class JsonSerializer final : public ISerializer {
protected:
    bool WritesText() const override { return true; }
    Outcome<std::optional<platform::Json>> ReadDocument(std::string_view text) const override;
};

}  // namespace OrvaneLib
