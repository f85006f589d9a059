#pragma once

#ifdef CAMPZ_DEBUG_OPTIONS

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/events/Event.h"
#include "platform/tasks/Task.h"
#include "title_lobby/debug/DebugEntry.h"

// The debug entries for testing: win or lose a battle at once, change the game speed, add resources, skip
// days, max out levels, recruit survivors, fill stage stars, skip the tutorial, wipe the device, and the
// survivor's invincibility switch. Entries() lists them in one table, in the panel's order, each with its
// label and category; a debug panel shows them by category (Categories()) and runs them by label. Each
// entry does nothing when what it needs (a battle, World, a map record, table rows) is not there.
//
// Only in builds with the debug options.
class DebugOptions {
public:
    static constexpr std::string_view kLobbyScene = "Lobby Main";
    static constexpr std::string_view kStartScene = "StartScene";
    static constexpr std::string_view kActionSound = "common_btn_action";
    static constexpr std::int64_t kWipeWaitMilliseconds = 1000;

    DebugOptions();
    // The entries act on this very object.
    DebugOptions(const DebugOptions&) = delete;
    DebugOptions& operator=(const DebugOptions&) = delete;

    const std::vector<DebugEntry>& Entries() const { return entries_; }
    // The categories in the order they first appear, each with its entries in table order.
    std::vector<std::pair<std::string, std::vector<const DebugEntry*>>> Categories() const;
    // The entry with the label, or null.
    const DebugEntry* Find(std::string_view label) const;
    // Runs the button with the label; false when there is no such button.
    bool Run(std::string_view label) const;

    // Raised with the property's name after a switch changed.
    platform::Event<const std::string&>& propertyChanged() { return propertyChanged_; }

    // The switch.
    bool 플레이어무적모드() const;
    void 플레이어무적모드(bool value);

    // The buttons.
    void 데이터초기화();
    void 즉시승리();
    void 즉시패배();
    void 게임배속1배();
    void 게임배속2배();
    void 게임배속3배();
    void 게임배속50배();
    void 생존일10일증가();
    void 생존일100일증가();
    void 경험치와부품추가();
    void 튜토리얼스킵();
    void 모든자원추가();
    void 강화총알추가1000();
    void 골드추가10000();
    void 생존일1일증가();
    void 생존일10일증가_진행도();
    void 생존일100일증가_진행도();
    void 캠프레벨최대();
    void 경험치추가100000();
    void 모든전투아이템추가100();
    void 전투아이템레벨최대100();
    void 진급메달추가100();
    void 모든시설레벨최대50();
    void 모든시설레벨최대10();
    void 랜덤플레이어획득_1티어();
    void 랜덤플레이어획득_2티어();
    void 랜덤플레이어획득_3티어();
    void 랜덤플레이어획득_4티어();
    void 랜덤플레이어획득_5티어();
    void 현재맵_Easy별채우기();
    void 현재맵_Normal별채우기();
    void 현재맵_Hard별채우기();
    void 모든맵_모든별채우기();
    void 현재맵_보상초기화();

    // Not listed by the panel.
    static void LoadLobbyScene();
    static void AddRandomPlayerByTier(std::int32_t targetTier);
    // 0 easy, 1 normal, 2 hard; another difficulty does nothing.
    static void FillStageStars(std::int32_t difficulty);
    void OnValueChanged(const std::string& name, bool newValue);
    // The wipe: the server's copy is asked to go (an empty JSON object posted, the reply not awaited),
    // then after 1000 ms of game time no save of World is written any more, every preference and the data
    // store's files are deleted, and the app quits, so the next start is a new device's.
    static platform::Task<void> WipeDataAsync();

private:
    void Button(std::string label, std::string category, void (DebugOptions::*member)());

    std::vector<DebugEntry> entries_;
    platform::Event<const std::string&> propertyChanged_;
};

#endif
