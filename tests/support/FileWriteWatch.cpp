#include "tests/support/FileWriteWatch.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <array>
#include <cstring>

namespace campz::test {

FileWriteWatch::FileWriteWatch(const std::filesystem::path& folder)
    : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    if (fd_ >= 0) {
        // The kernel folds an event into an identical one still queued before it; the temporary file's
        // creation in between keeps every rename an event of its own.
        watch_ = ::inotify_add_watch(fd_, folder.c_str(), IN_MOVED_TO | IN_CREATE);
    }
}

FileWriteWatch::~FileWriteWatch() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

std::map<std::string, int> FileWriteWatch::TakeWrites() {
    std::map<std::string, int> writes;
    alignas(inotify_event) std::array<char, 4096> buffer{};
    for (;;) {
        const ssize_t length = ::read(fd_, buffer.data(), buffer.size());
        if (length <= 0) {
            return writes;  // nothing more queued (EAGAIN), or no watch
        }
        for (ssize_t offset = 0; offset < length;) {
            inotify_event event{};
            std::memcpy(&event, buffer.data() + offset, sizeof event);
            if ((event.mask & IN_MOVED_TO) != 0 && event.len > 0) {
                ++writes[std::string(buffer.data() + offset + sizeof event)];
            }
            offset += static_cast<ssize_t>(sizeof event + event.len);
        }
    }
}

}  // namespace campz::test
