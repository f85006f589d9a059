#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace campz::fake {

// The accounts a stand-in of the game API server keeps, apart from any route or socket code. An
// account is found by its own key or by a provider key linked to it, and by the bearer token it was
// last given. Safe to use from a server thread and a test at once.
class FakeAccountBook {
public:
    // One arcade play as the record route received it, with the season (week) it arrived in.
    struct ArcadeRecord {
        std::int64_t round = 0;
        std::int32_t score = 0;
        std::int32_t character = 0;
        std::int32_t grade = 0;
        std::int32_t weapon = 0;
        std::string nickname;
    };

    // One gift held for the account, until it is claimed or its time (Unix seconds) is up.
    struct Gift {
        std::string uid;
        std::string item_code;
        std::optional<std::string> message;
        std::int32_t item_count = 0;
        std::int64_t expireAt = 0;
        bool claimed = false;
    };

    struct Account {
        std::string uid;
        // The key the account was made with, and the provider keys linked to it since.
        std::string accountKey;
        std::vector<std::string> linkedKeys;
        std::string providerType;
        std::string platform;
        std::string token;  // empty until a login
        std::string name;
        std::int32_t nameUpdatedCount = 0;
        std::int32_t channelId = 1;
        std::string channelName = "channel-1";
        // The save the server holds, as JSON text, and when it was stored (an ISO date text); empty for
        // none.
        std::string gameData;
        std::string gameDataUpdatedAt;
        // The arcade's counts: the plays of one UTC day (days since 1970-01-01), and the UTC day and
        // the season (its round) in which the daily and season rewards were last claimed; -1 for none.
        std::int64_t arcadePlayDay = -1;
        std::int32_t arcadePlayCount = 0;
        std::int64_t arcadeDayRewardDay = -1;
        std::int64_t arcadeSeasonRewardSeason = -1;
        // Every play record, for the rankings.
        std::vector<ArcadeRecord> arcadeRecords;
        // The gift box: its gifts, claimed ones kept (each uid pays once), and whether the starting set
        // was given.
        std::vector<Gift> gifts;
        bool giftsGiven = false;
    };

    // Tokens come from `newToken`, by default "token-1", "token-2", …
    explicit FakeAccountBook(std::function<std::string()> newToken = {});

    // The account with the key (its own or a linked one), made with the next uid ("uid-1", …) when
    // there is none; it gets a new token.
    Account SignIn(std::string_view accountKey, std::string_view providerType, std::string_view platform);
    std::optional<Account> FindByToken(std::string_view token) const;
    std::optional<Account> FindByKey(std::string_view accountKey) const;
    // Applies the change to the account of the token; false when there is none.
    bool UpdateByToken(std::string_view token, const std::function<void(Account&)>& change);
    // Links the provider key to the account of the token: false when there is no such account or
    // another account holds the key.
    bool LinkKey(std::string_view token, std::string_view providerKey, std::string_view providerType);
    // The account holding the provider key, given a new token; none when no account holds it.
    std::optional<Account> SwitchTo(std::string_view providerKey);

    // Adds an account as it stands (a test's seed, or the accounts a server kept from an earlier run).
    void Add(Account account);
    std::vector<Account> accounts() const;
    // Counts the changes so far: a server that keeps the book elsewhere writes it again when this moved.
    std::uint64_t revision() const;

private:
    Account* Find(std::string_view accountKey);
    Account* FindToken(std::string_view token);
    std::string NextToken();

    mutable std::mutex mutex_;
    std::vector<Account> accounts_;
    std::function<std::string()> newToken_;
    std::size_t tokens_ = 0;
    std::uint64_t revision_ = 0;
};

}  // namespace campz::fake
