#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Who may read a file written by FileSystem: everyone (the usual) or its owner only (credentials).
enum class FileAccess { Shared, OwnerOnly };

// Whether a read may go through a symbolic link that stands at the file's own name.
enum class LinkFollowing { Follow, Refuse };

// File helpers on std::filesystem and POSIX. None of them throws; a failure is an empty optional or
// false. Paths are taken as given: confine a path built from a key or a name with ResolveUnder first.
class FileSystem {
public:
    using Bytes = std::vector<std::uint8_t>;

    // The whole content of a regular file; none when it is missing, not a regular file or unreadable,
    // and, with LinkFollowing::Refuse, when the path's last component is a symbolic link.
    static std::optional<Bytes> ReadBytes(const std::filesystem::path& path,
                                          LinkFollowing links = LinkFollowing::Follow);
    static std::optional<std::string> ReadText(const std::filesystem::path& path);

    // Replaces the file at `path` so that it holds either its old content or all of `bytes`, whatever
    // happens meanwhile: the bytes go to TempPathFor(path), which is synced, renamed over the target,
    // and the folder is synced. Missing parent folders are created. On failure the old file is
    // untouched and the temporary file is removed. No symbolic link at either name is followed: whatever
    // stands at the temporary name is removed and the file made afresh, and the rename replaces a link
    // at the target itself, never the file it points to.
    static bool WriteAtomic(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                            FileAccess access = FileAccess::Shared);
    static bool WriteAtomic(const std::filesystem::path& path, std::string_view text,
                            FileAccess access = FileAccess::Shared);

    // The first half of WriteAtomic: writes and syncs TempPathFor(path) and stops there, as a crash
    // before the rename would. For tests of what survives such a crash; a later WriteAtomic reuses the
    // temporary file.
    static bool WriteTempOnly(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                              FileAccess access = FileAccess::Shared);
    // "<name>.tmp" beside the target.
    static std::filesystem::path TempPathFor(const std::filesystem::path& path);

    // Adds the text at the end of the file, creating it (and missing parent folders) when absent. The
    // file is opened with O_APPEND, so every call's text lands after what earlier calls wrote.
    static bool AppendText(const std::filesystem::path& path, std::string_view text,
                           FileAccess access = FileAccess::Shared);

    // Flushes a file's content to the disk; false when it cannot be opened or synced.
    static bool SyncFile(const std::filesystem::path& path);

    // Renames `from` to `to`, replacing a file already there, then syncs the target's folder.
    static bool Move(const std::filesystem::path& from, const std::filesystem::path& to);

    // True when nothing is left at the path afterwards (a missing file counts as deleted).
    static bool Delete(const std::filesystem::path& path);
    static bool DeleteTree(const std::filesystem::path& path);
    // True when the folder exists afterwards.
    static bool CreateDirectories(const std::filesystem::path& path);
    // Whether the path leads to something, following symbolic links.
    static bool Exists(const std::filesystem::path& path);
    // Whether anything stands at the path itself: a symbolic link counts, also one that leads nowhere.
    static bool EntryExists(const std::filesystem::path& path);

    // `root / relative`, lexically normalised, when it lies strictly inside `root`; none for an empty
    // root, an empty, absolute or NUL-holding relative path, or one that climbs out (or back to the
    // root itself) through "..". The check is lexical: symbolic links inside the root are followed.
    static std::optional<std::filesystem::path> ResolveUnder(const std::filesystem::path& root,
                                                             const std::filesystem::path& relative);

    // Whether `path`'s folder, as far as it exists, stays inside `root` once symbolic links are followed:
    // the deepest existing folder on the way to `path`, resolved to its real path, is the root's real
    // path or lies inside it. False when the root does not exist or a link on the way leads nowhere. A
    // link inside the root that leads to another place inside it passes.
    static bool FolderStaysInside(const std::filesystem::path& root, const std::filesystem::path& path);

    // The characters this platform does not allow in a file name.
    static std::span<const char> InvalidFileNameChars();
};

}  // namespace platform
