/*
 * Reads the arguments from left to right and stops at the first it cannot accept. Whatever was
 * read before that stays in the result beside the error, so a filled map does not mean success.
 */
#include "platform/device/CommandLine.h"

#include <algorithm>

namespace platform {

CommandLine CommandLine::Parse(int argc, const char* const* argv,
                               std::initializer_list<std::string_view> names,
                               std::initializer_list<std::string_view> switchNames) {
    CommandLine line;
    for (int i = 1; i < argc; ++i) {
        const std::string_view name = argv[i];
        // Reading goes on after a help request, so a later bad argument can set error as well.
        if (name == "--help" || name == "-h") {
            line.helpAsked = true;
            continue;
        }
        if (std::find(switchNames.begin(), switchNames.end(), name) != switchNames.end()) {
            line.switches.emplace(name);
            continue;
        }
        if (std::find(names.begin(), names.end(), name) == names.end()) {
            line.error = "unknown argument \"" + std::string(name) + "\"";
            return line;
        }
        // The value may look like an option: "--help" after an option name is stored as its value.
        if (i + 1 >= argc || *argv[i + 1] == '\0') {
            line.error = "\"" + std::string(name) + "\" needs a value";
            return line;
        }
        line.values.insert_or_assign(std::string(name), std::string(argv[++i]));
    }
    return line;
}

std::optional<std::string> CommandLine::Value(std::string_view name) const {
    const auto found = values.find(name);
    return found != values.end() ? std::optional(found->second) : std::nullopt;
}

}  // namespace platform
