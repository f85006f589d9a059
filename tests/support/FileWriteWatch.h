#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace campz::test {

// Counts the files that land in a folder (not its subfolders) by a rename into place, as an atomic
// write lands, by file name, from the kernel's own record of the folder's changes.
class FileWriteWatch {
public:
    explicit FileWriteWatch(const std::filesystem::path& folder);
    ~FileWriteWatch();
    FileWriteWatch(const FileWriteWatch&) = delete;
    FileWriteWatch& operator=(const FileWriteWatch&) = delete;

    bool watching() const { return watch_ >= 0; }
    // The writes since the last call, by file name.
    std::map<std::string, int> TakeWrites();

private:
    int fd_ = -1;
    int watch_ = -1;
};

}  // namespace campz::test
