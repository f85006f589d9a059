/*
 * Reads, replaces, appends and removes files through POSIX descriptors and std::filesystem, and
 * reports file errors as false or an empty optional. A replacement runs from WriteAtomic through
 * WriteTempOnly and WriteSynced, which fill a temporary file, to Move, which renames it over the
 * target. The two confinement checks complement each other: ResolveUnder works on the path's text
 * alone, while FolderStaysInside asks the disk where symbolic links really lead. No state is kept
 * between calls.
 */
#include "platform/storage/FileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>
#include <utility>

namespace platform {

namespace fs = std::filesystem;

namespace {

// The array has static storage, so the span InvalidFileNameChars returns stays valid. Its length
// counts the NUL as an entry, which a C string could not.
constexpr std::array<char, 2> kInvalidFileNameChars{'\0', '/'};

// Owns one open file descriptor.
class FileDescriptor {
public:
    // Also takes the -1 of a failed open, so check valid() before using get().
    explicit FileDescriptor(int fd) : fd_(fd) {}
    // A copy would close the same number twice, and the second close could hit a descriptor opened
    // in the meantime.
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }

    bool valid() const { return fd_ >= 0; }
    int get() const { return fd_; }
    // Closes now and reports whether the close went well (a late write error can surface here).
    bool Close() { return ::close(std::exchange(fd_, -1)) == 0; }

private:
    // Becomes -1 once Close has run, which keeps the destructor from closing again.
    int fd_;
};

// Starts over when a signal interrupts the open. O_CLOEXEC keeps the descriptor from leaking into
// programs started by exec. The mode matters only together with O_CREAT.
int OpenRetrying(const fs::path& path, int flags, mode_t mode = 0) {
    int fd = -1;
    do {
        fd = ::open(path.c_str(), flags | O_CLOEXEC, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

bool WriteAll(int fd, std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        // A write may take fewer bytes than offered: if 4 of 10 are taken, the next round offers
        // the remaining 6.
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
    return true;
}

// Appends until read reports the end with 0, so the result does not depend on a size known
// beforehand. After a failure `out` holds whatever arrived until then, and the caller has to
// discard it.
bool ReadAll(int fd, FileSystem::Bytes& out) {
    std::array<std::uint8_t, 64 * 1024> buffer{};
    for (;;) {
        const ssize_t got = ::read(fd, buffer.data(), buffer.size());
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        if (got == 0) {
            return true;
        }
        out.insert(out.end(), buffer.begin(), buffer.begin() + got);
    }
}

// Makes a rename in the folder durable. Some file systems cannot sync a folder; the rename has happened
// all the same, so this is best effort.
void SyncFolder(const fs::path& folder) {
    // A bare name such as "a.json" has an empty parent path, which stands for the working folder.
    const FileDescriptor fd(OpenRetrying(folder.empty() ? fs::path(".") : folder, O_RDONLY | O_DIRECTORY));
    if (fd.valid()) {
        ::fsync(fd.get());
    }
}

mode_t ModeFor(FileAccess access) {
    return access == FileAccess::OwnerOnly ? 0600 : 0644;
}

bool WriteSynced(const fs::path& path, std::span<const std::uint8_t> bytes, FileAccess access) {
    // Whatever stands at the name (a temporary file left by an interrupted write, or a symbolic link
    // planted there) goes first, and the file is made afresh: O_EXCL never follows a link.
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
        return false;
    }
    FileDescriptor fd(OpenRetrying(path, O_WRONLY | O_CREAT | O_EXCL, ModeFor(access)));
    if (!fd.valid()) {
        return false;
    }
    // The process's umask may have narrowed the mode, so set it explicitly.
    const bool ok =
        ::fchmod(fd.get(), ModeFor(access)) == 0 && WriteAll(fd.get(), bytes) && ::fsync(fd.get()) == 0;
    // Close is called first so that it runs even when an earlier step failed; its own failure
    // fails the write too.
    return fd.Close() && ok;
}

std::span<const std::uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

void RemoveQuietly(const fs::path& path) {
    std::error_code ignored;
    fs::remove(path, ignored);
}

}  // namespace

std::optional<FileSystem::Bytes> FileSystem::ReadBytes(const fs::path& path, LinkFollowing links) {
    // Non-blocking, so that opening a pipe or device found at the path returns at once and is refused
    // below; reads of a regular file are not affected by the flag.
    const int noFollow = links == LinkFollowing::Refuse ? O_NOFOLLOW : 0;
    const FileDescriptor fd(OpenRetrying(path, O_RDONLY | O_NONBLOCK | noFollow));
    if (!fd.valid()) {
        return std::nullopt;
    }
    struct stat info {};
    // Asks about the open descriptor rather than the path, so the file checked is the file read
    // even if the name is replaced meanwhile.
    if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return std::nullopt;
    }
    Bytes bytes;
    // The size only saves reallocations; ReadAll still reads to the actual end if the file has
    // grown or shrunk.
    bytes.reserve(static_cast<std::size_t>(info.st_size));
    if (!ReadAll(fd.get(), bytes)) {
        return std::nullopt;
    }
    return bytes;
}

std::optional<std::string> FileSystem::ReadText(const fs::path& path) {
    auto bytes = ReadBytes(path);
    if (!bytes) {
        return std::nullopt;
    }
    return std::string(bytes->begin(), bytes->end());
}

bool FileSystem::WriteAtomic(const fs::path& path, std::span<const std::uint8_t> bytes, FileAccess access) {
    if (!WriteTempOnly(path, bytes, access)) {
        return false;
    }
    const fs::path temp = TempPathFor(path);
    // WriteTempOnly cleans up after its own failures, so only a failed rename leaves a temporary
    // file to remove here.
    if (!Move(temp, path)) {
        RemoveQuietly(temp);
        return false;
    }
    return true;
}

bool FileSystem::WriteAtomic(const fs::path& path, std::string_view text, FileAccess access) {
    return WriteAtomic(path, AsBytes(text), access);
}

bool FileSystem::WriteTempOnly(const fs::path& path, std::span<const std::uint8_t> bytes, FileAccess access) {
    // A path like "saves/" names no file; its temporary name would come out as "saves/.tmp",
    // inside the folder.
    if (!path.has_filename()) {
        return false;
    }
    if (path.has_parent_path() && !CreateDirectories(path.parent_path())) {
        return false;
    }
    const fs::path temp = TempPathFor(path);
    if (!WriteSynced(temp, bytes, access)) {
        RemoveQuietly(temp);
        return false;
    }
    return true;
}

fs::path FileSystem::TempPathFor(const fs::path& path) {
    fs::path temp = path;
    // += extends the last component, whereas / would add a new one: "a/b.json" becomes
    // "a/b.json.tmp". Staying in the same folder matters because rename cannot cross file systems.
    temp += ".tmp";
    return temp;
}

bool FileSystem::SyncFile(const fs::path& path) {
    FileDescriptor fd(OpenRetrying(path, O_RDONLY));
    if (!fd.valid()) {
        return false;
    }
    const bool synced = ::fsync(fd.get()) == 0;
    return fd.Close() && synced;
}

// True as soon as the rename has happened; the outcome of the folder sync is not reported. A move
// to another file system fails, as nothing is copied.
bool FileSystem::Move(const fs::path& from, const fs::path& to) {
    if (::rename(from.c_str(), to.c_str()) != 0) {
        return false;
    }
    SyncFolder(to.parent_path());
    return true;
}

bool FileSystem::Delete(const fs::path& path) {
    std::error_code error;
    fs::remove(path, error);
    // remove returns false for a missing file without setting an error, so the error decides, not
    // the return value.
    return !error;
}

bool FileSystem::DeleteTree(const fs::path& path) {
    std::error_code error;
    // A symbolic link in the tree is removed itself; what it points to stays.
    fs::remove_all(path, error);
    return !error;
}

// Unlike WriteSynced, this does not sync, so a true result means the text was handed to the
// system. The access applies only when the file is created, and an existing file keeps its mode.
bool FileSystem::AppendText(const fs::path& path, std::string_view text, FileAccess access) {
    if (path.has_parent_path() && !CreateDirectories(path.parent_path())) {
        return false;
    }
    FileDescriptor fd(OpenRetrying(path, O_WRONLY | O_CREAT | O_APPEND, ModeFor(access)));
    if (!fd.valid()) {
        return false;
    }
    const bool ok = WriteAll(fd.get(), AsBytes(text));
    return fd.Close() && ok;
}

bool FileSystem::CreateDirectories(const fs::path& path) {
    std::error_code error;
    fs::create_directories(path, error);
    // The return value of create_directories is no help, since it is false for a folder that
    // already existed; the folder is looked up instead.
    return !error && fs::is_directory(path, error);
}

bool FileSystem::Exists(const fs::path& path) {
    std::error_code error;
    return fs::exists(path, error);
}

bool FileSystem::EntryExists(const fs::path& path) {
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
}

bool FileSystem::FolderStaysInside(const fs::path& root, const fs::path& path) {
    std::error_code error;
    const fs::path realRoot = fs::canonical(root, error);
    if (error) {
        return false;
    }
    fs::path folder = path.parent_path();
    // Climbs to the deepest entry that exists. EntryExists also stops at a link that leads
    // nowhere, which canonical then refuses; Exists would climb past it.
    while (!folder.empty() && !EntryExists(folder)) {
        // "/" is its own parent, so without this check the climb could go on forever.
        if (folder == folder.parent_path()) {
            return false;
        }
        folder = folder.parent_path();
    }
    const fs::path realFolder = fs::canonical(folder.empty() ? fs::path(".") : folder, error);
    if (error) {
        return false;
    }
    const fs::path inside = realFolder.lexically_relative(realRoot);
    // For the root /data, the folder /data/a gives "a" and /data itself gives ".", which both
    // pass; /data2 gives "../data2" and is refused.
    return !inside.empty() && *inside.begin() != "..";
}

std::optional<fs::path> FileSystem::ResolveUnder(const fs::path& root, const fs::path& relative) {
    // System calls end a path at its first NUL, so the part checked here and the part opened would
    // differ.
    if (root.empty() || relative.empty() || relative.is_absolute() || relative.has_root_path() ||
        relative.native().find('\0') != std::string::npos) {
        return std::nullopt;
    }
    fs::path base = root.lexically_normal();
    if (!base.has_filename() && base.has_relative_path()) {
        base = base.parent_path();  // "a/b/" compares as "a/b"
    }
    fs::path resolved = (base / relative).lexically_normal();
    const fs::path inside = resolved.lexically_relative(base);
    // With the root "a/b", "c/../d" resolves to "a/b/d" and passes as "d"; "../x" resolves to
    // "a/x", gives "../x" and is refused; "c/.." gives "." and is refused as the root itself.
    if (inside.empty() || inside == "." || *inside.begin() == "..") {
        return std::nullopt;
    }
    return resolved;
}

std::span<const char> FileSystem::InvalidFileNameChars() {
    return kInvalidFileNameChars;
}

}  // namespace platform
