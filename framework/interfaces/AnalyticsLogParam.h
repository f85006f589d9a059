#pragma once

#include <string>
#include <utility>

namespace OrvaneLib {

// One parameter of an analytics event.
struct AnalyticsLogParam {
    AnalyticsLogParam(std::string key, std::string value) : Key(std::move(key)), Value(std::move(value)) {}

    std::string Key;
    std::string Value;
};

}  // namespace OrvaneLib
