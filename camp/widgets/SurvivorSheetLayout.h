#pragma once

#include <string>

namespace platform {
class GameObject;
class Text;
}  // namespace platform

struct SurvivorSheetParts;

// The layout of a survivor sheet's shared parts under its root: the card on the left, the captioned stat
// lines, the spread-or-recoil line and the hidden skill rows below.
class SurvivorSheetLayout {
public:
    static void Build(platform::GameObject& root, SurvivorSheetParts& parts, int skillRows);
    // A stat text with its caption on line `line` from the top; the lines past the shared ones continue it.
    static platform::Text& StatLine(std::string name, platform::GameObject& parent, int line,
                                    std::string term);
};
