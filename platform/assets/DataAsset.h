#pragma once

#include <optional>
#include <string>

#include "platform/assets/Asset.h"
#include "platform/text/Json.h"

namespace platform {

// A data asset: one JSON object of settings or tuning, read into a record by whoever uses it.
class DataAsset final : public Asset {
public:
    static constexpr AssetKind kKind = AssetKind::Data;

    DataAsset(std::string name, Json data) : Asset(kKind, std::move(name)), data_(std::move(data)) {}

    const Json& data() const { return data_; }
    // The data as a record (bound with CAMPZ_JSON_RECORD); nothing when it does not read as one.
    template <class R>
    std::optional<R> As() const {
        return JsonDecode<R>(data_);
    }

private:
    Json data_;
};

}  // namespace platform
