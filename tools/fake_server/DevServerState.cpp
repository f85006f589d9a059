/*
 * Turns the account book into one JSON document on disk and back. The record lists below name the
 * members that are stored. LoadInto sets the revision that counts as saved, and SaveIfChanged
 * compares the book with it to skip needless writes. One mutex keeps a load and a save from
 * overlapping.
 */
#include "tools/fake_server/DevServerState.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/storage/FileSystem.h"
#include "platform/text/Json.h"

namespace campz::fake {

// The file's form: the accounts as the book keeps them.
struct DevServerStateFile {
    std::int32_t version = 1;
    std::vector<FakeAccountBook::Account> accounts;
};

CAMPZ_JSON_RECORD(FakeAccountBook::ArcadeRecord, round, score, character, grade, weapon, nickname)
CAMPZ_JSON_RECORD(FakeAccountBook::Gift, uid, item_code, message, item_count, expireAt, claimed)
CAMPZ_JSON_RECORD(FakeAccountBook::Account, uid, accountKey, linkedKeys, providerType, platform, token, name,
                  nameUpdatedCount, channelId, channelName, gameData, gameDataUpdatedAt, arcadePlayDay,
                  arcadePlayCount, arcadeDayRewardDay, arcadeSeasonRewardSeason, arcadeRecords, gifts,
                  giftsGiven)
CAMPZ_JSON_RECORD(DevServerStateFile, version, accounts)

DevServerState::DevServerState(std::filesystem::path path) : path_(std::move(path)) {}

std::filesystem::path DevServerState::AsidePathFor(const std::filesystem::path& path) {
    std::filesystem::path aside = path;
    aside += ".unreadable";
    return aside;
}

bool DevServerState::LoadInto(FakeAccountBook& book) {
    const std::lock_guard lock(mutex_);
    if (!platform::FileSystem::Exists(path_)) {
        savedRevision_ = book.revision();
        return true;
    }
    const std::optional<std::string> text = platform::FileSystem::ReadText(path_);
    std::optional<DevServerStateFile> file =
        text ? platform::JsonDecodeText<DevServerStateFile>(*text) : std::nullopt;
    // Text that could not be read and text that does not decode end up here alike, and the book is
    // left untouched.
    if (!file) {
        platform::FileSystem::Move(path_, AsidePathFor(path_));
        savedRevision_ = book.revision();
        return false;
    }
    for (FakeAccountBook::Account& account : file->accounts) {
        book.Add(std::move(account));
    }
    // Each Add moved the revision, so it is taken after the loop; otherwise the accounts just read
    // would count as a change.
    savedRevision_ = book.revision();
    return true;
}

bool DevServerState::SaveIfChanged(const FakeAccountBook& book) {
    const std::lock_guard lock(mutex_);
    // Taken before the accounts are copied, as the two calls lock the book separately. A change
    // landing between them is written now and once more on the next call, but is not missed.
    const std::uint64_t revision = book.revision();
    if (revision == savedRevision_) {
        return true;
    }
    const DevServerStateFile file{1, book.accounts()};
    if (!platform::FileSystem::WriteAtomic(path_, platform::JsonDump(platform::JsonEncode(file)),
                                           platform::FileAccess::OwnerOnly)) {
        return false;
    }
    // Moved only after a successful write, so a failed one leaves the revisions unequal.
    savedRevision_ = revision;
    return true;
}

}  // namespace campz::fake
