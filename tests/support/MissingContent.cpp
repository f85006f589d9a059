#include "tests/support/MissingContent.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace campz::test {

namespace {

// What the engine and the game services log when they miss something they were asked for.
constexpr std::array<std::string_view, 6> kMarks{"No template at",    "no data for animation",
                                                 "is not registered", "에셋을 찾을 수 없음",
                                                 "사운드 로드 실패",  "without a clip"};

}  // namespace

std::vector<std::string> MissingContent(const std::vector<std::string>& lines) {
    std::vector<std::string> missing;
    for (const std::string& line : lines) {
        if (std::any_of(kMarks.begin(), kMarks.end(),
                        [&line](std::string_view mark) { return line.find(mark) != std::string::npos; })) {
            missing.push_back(line);
        }
    }
    return missing;
}

}  // namespace campz::test
