/*
 * Turns reply records and the action code into JSON and back. Writing an action always gives a
 * number, while reading takes a number or a known name.
 */
#include "framework/network/NetworkModel.h"

#include <array>
#include <utility>

namespace OrvaneLib {
namespace {

using ResultAction = NetworkModel::ResultAction;

constexpr std::array<std::pair<std::string_view, ResultAction>, 3> kActionNames = {{
    {"EXIT", ResultAction::EXIT},
    {"STAY", ResultAction::STAY},
    {"MAINTENANCE", ResultAction::MAINTENANCE},
}};

}  // namespace

std::string NetworkModel::BaseResponseDto::ToString() const {
    return platform::JsonEncodeText(*this);
}

platform::Json CampzJsonWrite(NetworkModel::ResultAction value) {
    return platform::Json(static_cast<std::int32_t>(value));
}

bool CampzJsonRead(const platform::Json& json, NetworkModel::ResultAction& out) {
    if (json.is_string()) {
        const std::string& name = json.get_ref<const std::string&>();
        for (const auto& [known, action] : kActionNames) {
            // A name outside the table returns false and leaves out untouched.
            if (platform::json_detail::EqualsIgnoringAsciiCase(name, known)) {
                out = action;
                return true;
            }
        }
        return false;
    }
    std::int32_t number = 0;
    if (!platform::json_detail::ReadInteger(json, number)) {
        return false;
    }
    // No range check: 2 becomes MAINTENANCE, and 7 is stored as an action with no name, so a
    // switch over the result needs a default.
    out = static_cast<NetworkModel::ResultAction>(number);
    return true;
}

}  // namespace OrvaneLib
