#pragma once

#include <initializer_list>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace platform {

// The options of an executable's command line, each written "--name value", and its switches, each
// written "--name" alone; "--help" or "-h" asks for the usage.
struct CommandLine {
    // The value given for each option named, the last one when an option comes twice.
    std::map<std::string, std::string, std::less<>> values;
    // The switches given.
    std::set<std::string, std::less<>> switches;
    bool helpAsked = false;
    // Why the command line does not read: an option not named, one without a value, or an empty value.
    std::optional<std::string> error;

    // Reads argv[1…] against the option and switch names (with their "--").
    static CommandLine Parse(int argc, const char* const* argv, std::initializer_list<std::string_view> names,
                             std::initializer_list<std::string_view> switchNames = {});

    // The option's value, or nothing when it was not given.
    std::optional<std::string> Value(std::string_view name) const;
    bool Has(std::string_view switchName) const { return switches.contains(switchName); }
};

}  // namespace platform
