#pragma once

#include <string>
#include <vector>

namespace campz::test {

// The log lines, in order, that tell of content a run asked for and did not find: a template, an
// animation's data, a scene, a pooled asset, a sound or a source's clip.
std::vector<std::string> MissingContent(const std::vector<std::string>& lines);

}  // namespace campz::test
