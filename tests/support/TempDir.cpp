/*
 * Lets mkdtemp choose a unique folder name and keeps it for the recursive delete.
 */
#include "tests/support/TempDir.h"

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <system_error>

namespace campz::test {

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "campz-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot create a temporary folder");
    }
    // mkdtemp has replaced the X's in place, so this is the real name.
    path_ = pattern;
}

TempDir::~TempDir() {
    // The error_code overload keeps a failed delete from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace campz::test
