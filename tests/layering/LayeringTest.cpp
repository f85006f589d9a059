/*
 * Guards the direction of includes between the source folders. MayUse holds the permitted folders
 * for each layer, IncludedFolder takes the folder out of one line of source, and FindBreaches
 * walks the layers and matches the two. The test then reports each breach as its own failure.
 * Sources are read as plain text, line by line, so an include in an inactive #if branch or a block
 * comment counts as well.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// What each top-level folder may include besides itself: the layers under it. The screens may reach each
// other through the lobby's interfaces; the app, the tests and the benchmarks sit on top of everything.
const std::map<std::string, std::set<std::string>>& MayUse() {
    static const std::set<std::string> kGame = {"platform", "framework", "framework_services", "tables",
                                                "game_state"};
    // The lambda fills the table once, on the first call; later calls return the same map. It
    // reads kGame, so kGame has to be declared above it.
    static const std::map<std::string, std::set<std::string>> kMayUse = [] {
        std::map<std::string, std::set<std::string>> mayUse = {
            {"platform", {}},
            {"framework", {"platform"}},
            {"framework_services", {"platform", "framework"}},
            {"tables", {"platform"}},
            {"game_state", {"platform", "framework", "framework_services", "tables"}},
            {"tools", {"platform"}},
        };
        // From here on each set grows upwards, and a layer's copy is stored before its own name is
        // inserted. So "camp" gets "title_lobby" and "battle" but not "world_map", while
        // "world_map" gets "camp".
        std::set<std::string> battle = kGame;
        mayUse["battle"] = battle;
        battle.insert("battle");
        mayUse["title_lobby"] = battle;
        std::set<std::string> screens = battle;
        screens.insert("title_lobby");
        mayUse["camp"] = screens;
        screens.insert("camp");
        mayUse["world_map"] = screens;
        screens.insert("world_map");
        mayUse["app"] = screens;
        // The benchmarks run the app's own road.
        std::set<std::string> top = screens;
        // "app" goes into a separate copy, so the set that "tests" receives below has "tools" but
        // not "app", and "bench" has "app" but not "tools".
        top.insert("app");
        mayUse["bench"] = top;
        screens.insert("tools");
        mayUse["tests"] = screens;
        return mayUse;
    }();
    return kMayUse;
}

// The first folder of a quoted include's path; empty for any other line.
std::string IncludedFolder(const std::string& line) {
    const std::size_t hash = line.find_first_not_of(" \t");
    if (hash == std::string::npos || line.compare(hash, 1, "#") != 0) {
        return "";
    }
    const std::size_t directive = line.find_first_not_of(" \t", hash + 1);
    if (directive == std::string::npos || line.compare(directive, 7, "include") != 0) {
        return "";
    }
    // With no quote, as in an include with angle brackets, open is npos. The two lines below pass
    // that on, since npos + 1 wraps to 0 and would search the line from its start.
    const std::size_t open = line.find('"', directive + 7);
    const std::size_t slash = open == std::string::npos ? open : line.find('/', open + 1);
    const std::size_t close = open == std::string::npos ? open : line.find('"', open + 1);
    // A slash after the closing quote belongs to something else, such as a trailing comment, and
    // the include names no folder.
    if (slash == std::string::npos || close == std::string::npos || slash > close) {
        return "";
    }
    // For #include "platform/Log.h" the quote is at 9 and the slash at 18, so 8 characters from 10
    // on give "platform".
    return line.substr(open + 1, slash - open - 1);
}

// One forbidden include: layer is the folder that holds the file, used the folder it reaches into.
struct Breach {
    std::string file;
    int line;
    std::string include;
    std::string layer;
    std::string used;
};

std::vector<Breach> FindBreaches(const fs::path& root) {
    std::vector<Breach> breaches;
    for (const auto& [layer, allowed] : MayUse()) {
        const fs::path folder = root / layer;
        if (!fs::is_directory(folder)) {
            continue;
        }
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
            const std::string extension = entry.path().extension().string();
            if (!entry.is_regular_file() ||
                (extension != ".h" && extension != ".cpp" && extension != ".inc")) {
                continue;
            }
            std::ifstream in(entry.path());
            std::string text;
            for (int number = 1; std::getline(in, text); ++number) {
                const std::string used = IncludedFolder(text);
                // A name outside the table, the empty one included, is ignored here, and a folder
                // outside the table is not scanned either. A new layer is therefore checked only
                // once it has a row in MayUse.
                if (used != layer && MayUse().contains(used) && !allowed.contains(used)) {
                    breaches.push_back(
                        {fs::relative(entry.path(), root).string(), number, text, layer, used});
                }
            }
        }
    }
    return breaches;
}

TEST(Layering, NoSourceIncludesALayerItMayNotUse) {
    const fs::path root = CAMPZ_SOURCE_DIR;
    // Without this check a wrong root would make FindBreaches skip every folder, and the test
    // would pass having read nothing.
    ASSERT_TRUE(fs::is_directory(root / "platform")) << root;
    for (const Breach& breach : FindBreaches(root)) {
        // ADD_FAILURE does not end the test, so one run lists all the breaches.
        ADD_FAILURE() << breach.file << ":" << breach.line << ": " << breach.include << " (" << breach.layer
                      << "/ may not use " << breach.used << "/)";
    }
}

}  // namespace
