#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "framework/Managers.h"
#include "framework/interfaces/IDataStoreManager.h"
#include "platform/storage/FileSystem.h"
#include "platform/text/Json.h"
#include "platform/time/Time.h"
#include "tests/framework_services/StartUpFixture.h"
#include "tools/fake_server/FakeUserDataRoute.h"

namespace {

using OrvaneLib::Managers;

struct SessionDoc {
    std::string name;
    std::int32_t level = 0;
};
CAMPZ_JSON_RECORD(SessionDoc, name, level)

constexpr const char* kSaveKey = "__user_game_data__";
constexpr int kSlots = 6;
constexpr int kFramesPerSecond = 60;
constexpr int kSaveEverySeconds = 3;

std::string SlotKey(int slot) {
    return "session/slot_" + std::to_string(slot);
}

// A whole session on the manual clock: the framework started and signed in, the server clock's resync
// and the mail box's count poll running, the data store saving every few seconds and flushing every five
// minutes, for twenty minutes of frames. The periodic flush is where an optimised build once crashed the
// first time it waited again.
class LongSession : public campz::test::FakeServerStartUpFixture {
protected:
    void SetUp() override {
        FakeServerStartUpFixture::SetUp();
        userData.AddTo(server.routes());
    }

    campz::fake::FakeUserDataRoute userData;
};

TEST_F(LongSession, TwentyMinutesOfSavesFlushFourTimesAndEverySaveReadsBack) {
    Await(Boot());
    ASSERT_TRUE(Await(Managers::Account()->LoginAsync(OrvaneLib::LoginType::Guest)));
    OrvaneLib::IDataStoreManager& store = *Managers::DataStore();
    const double startedAt = platform::Time::unscaledTime();

    std::vector<std::int32_t> lastLevel(kSlots, -1);
    std::int32_t saves = 0;
    const int frames = 20 * 60 * kFramesPerSecond + kFramesPerSecond;
    for (int frame = 1; frame <= frames; ++frame) {
        // File work handed over in one frame is done by the next, however slow the disk: otherwise a
        // busy machine would let game minutes pass while a flush waits on its writes.
        DrainPool();
        engine().Step();
        if (frame % (kSaveEverySeconds * kFramesPerSecond) != 0) {
            continue;
        }
        const int slot = saves % kSlots;
        store.Save(SlotKey(slot), SessionDoc{"slot", saves}, saves % 2 == 0, false);
        store.Save(kSaveKey, SessionDoc{"save", saves}, false, false);
        lastLevel[slot] = saves;
        ++saves;
    }
    EXPECT_GE(platform::Time::unscaledTime() - startedAt, 20.0 * 60.0);

    // The fourth flush's post may still be on its way.
    RunUntilRealTime([this] { return userData.posts().size() >= 4; });
    EXPECT_EQ(userData.posts().size(), 4u);
    std::size_t mailCounts = 0;
    for (const auto& request : server.requests()) {
        mailCounts += request.path == "/api/received-mail-count" ? 1 : 0;
    }
    // One poll every five seconds, each skipped while the one before is still out.
    EXPECT_GT(mailCounts, 20u);

    // Saves still inside their debounce window land within a fraction of a second; then every file
    // holds its key's last save.
    const auto fileLevel = [this](const std::string& key) {
        const auto text = platform::FileSystem::ReadText(dataDir() / "save" / (key + ".bin"));
        const auto doc = text ? platform::JsonDecodeText<SessionDoc>(*text) : std::nullopt;
        return doc ? doc->level : -1;
    };
    RunUntilRealTime([&] {
        for (int slot = 0; slot < kSlots; ++slot) {
            if (fileLevel(SlotKey(slot)) != lastLevel[slot]) {
                return false;
            }
        }
        return fileLevel(kSaveKey) == saves - 1;
    });
    for (int slot = 0; slot < kSlots; ++slot) {
        const auto read = store.LoadFromLocal<SessionDoc>(SlotKey(slot), SessionDoc{});
        ASSERT_TRUE(read.ok()) << SlotKey(slot);
        EXPECT_EQ(read.value().level, lastLevel[slot]) << SlotKey(slot);
    }
}

}  // namespace
