/*
 * Runs the command line parser over a table of word lists and compares the option's value, the
 * help flag, the switch and the error of each. One helper fixes what the parser knows: two options
 * that take a value and one switch.
 */
#include "platform/device/CommandLine.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using platform::CommandLine;

CommandLine Parse(std::vector<const char*> words) {
    // The parser expects the words as main gets them, with the program's name first. Without it
    // the first word of a case would be taken for that name.
    words.insert(words.begin(), "program");
    return CommandLine::Parse(static_cast<int>(words.size()), words.data(), {"--port", "--state"},
                              {"--demo"});
}

TEST(CommandLine, ReadsNamedOptionsAndTurnsDownAnythingElse) {
    struct Case {
        std::vector<const char*> words;
        std::optional<std::string> port;
        bool help;
        std::optional<std::string> error;
        bool demo = false;
    };
    // Of a repeated option the last value wins, and an empty value counts as none. An option takes
    // the next word whatever it looks like, so "--port --demo" sets the port to "--demo" and
    // leaves the switch off.
    const std::vector<Case> cases = {
        {{}, std::nullopt, false, std::nullopt},
        {{"--port", "8710", "--state", "s.json"}, "8710", false, std::nullopt},
        {{"--port", "1", "--port", "2"}, "2", false, std::nullopt},
        {{"-h"}, std::nullopt, true, std::nullopt},
        {{"--port", "1", "--help"}, "1", true, std::nullopt},
        {{"--data-dir", "x"}, std::nullopt, false, "unknown argument \"--data-dir\""},
        {{"--port"}, std::nullopt, false, "\"--port\" needs a value"},
        {{"--port", ""}, std::nullopt, false, "\"--port\" needs a value"},
        {{"8710"}, std::nullopt, false, "unknown argument \"8710\""},
        // A switch takes no value: what follows it is read on its own.
        {{"--demo", "--port", "3"}, "3", false, std::nullopt, true},
        {{"--port", "--demo"}, "--demo", false, std::nullopt, false},
        {{"--demo", "x"}, std::nullopt, false, "unknown argument \"x\"", true},
    };
    for (const Case& c : cases) {
        const CommandLine line = Parse(c.words);
        // The first case has no words, and front() of an empty vector is undefined.
        const std::string words = c.words.empty() ? "(none)" : c.words.front();
        EXPECT_EQ(line.error, c.error) << words;
        EXPECT_EQ(line.helpAsked, c.help) << words;
        EXPECT_EQ(line.Has("--demo"), c.demo) << words;
        // After an error the port is left unchecked, though the switch is compared even then.
        if (!c.error) {
            EXPECT_EQ(line.Value("--port"), c.port) << words;
        }
    }
    EXPECT_EQ(Parse({"--port", "1", "--state", "s.json"}).Value("--state"), "s.json");
}

}  // namespace
