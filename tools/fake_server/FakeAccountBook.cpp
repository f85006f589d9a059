/*
 * Keeps accounts in a vector and finds them by a linear search over keys or tokens. The public
 * methods take the mutex and hand out copies, while the private finders return pointers into the
 * vector and rely on the caller's lock. Methods that alter an account or add one raise the
 * revision before the lock is released, so a reader that sees the new number can also see the
 * change.
 */
#include "tools/fake_server/FakeAccountBook.h"

#include <algorithm>
#include <utility>

namespace campz::fake {

namespace {

bool Holds(const FakeAccountBook::Account& account, std::string_view key) {
    return account.accountKey == key ||
           std::find(account.linkedKeys.begin(), account.linkedKeys.end(), key) != account.linkedKeys.end();
}

}  // namespace

FakeAccountBook::FakeAccountBook(std::function<std::string()> newToken) : newToken_(std::move(newToken)) {}

FakeAccountBook::Account FakeAccountBook::SignIn(std::string_view accountKey, std::string_view providerType,
                                                 std::string_view platform) {
    const std::lock_guard lock(mutex_);
    Account* account = Find(accountKey);
    if (account == nullptr) {
        Account made;
        // Numbered from the current size: with two accounts in the book the next is "uid-3".
        // Accounts brought in through Add count too.
        made.uid = "uid-" + std::to_string(accounts_.size() + 1);
        made.accountKey = std::string(accountKey);
        made.providerType = std::string(providerType);
        made.platform = std::string(platform);
        accounts_.push_back(std::move(made));
        // Taken after push_back, which may move the whole vector.
        account = &accounts_.back();
    }
    account->token = NextToken();
    ++revision_;
    return *account;
}

std::optional<FakeAccountBook::Account> FakeAccountBook::FindByToken(std::string_view token) const {
    const std::lock_guard lock(mutex_);
    // The finders are non-const because other methods write through their result; here the account
    // is only read and copied.
    const Account* account = const_cast<FakeAccountBook*>(this)->FindToken(token);
    return account != nullptr ? std::optional<Account>(*account) : std::nullopt;
}

std::optional<FakeAccountBook::Account> FakeAccountBook::FindByKey(std::string_view accountKey) const {
    const std::lock_guard lock(mutex_);
    const Account* account = const_cast<FakeAccountBook*>(this)->Find(accountKey);
    return account != nullptr ? std::optional<Account>(*account) : std::nullopt;
}

bool FakeAccountBook::UpdateByToken(std::string_view token, const std::function<void(Account&)>& change) {
    const std::lock_guard lock(mutex_);
    Account* account = FindToken(token);
    if (account == nullptr) {
        return false;
    }
    // Runs with the mutex held, so the callback must not call the book's own methods: the mutex is
    // not recursive and the call would never return.
    change(*account);
    ++revision_;
    return true;
}

bool FakeAccountBook::LinkKey(std::string_view token, std::string_view providerKey,
                              std::string_view providerType) {
    const std::lock_guard lock(mutex_);
    Account* account = FindToken(token);
    if (account == nullptr) {
        return false;
    }
    const Account* holder = Find(providerKey);
    // A key this account already holds is no conflict; it is simply not added a second time.
    if (holder != nullptr && holder != account) {
        return false;
    }
    // An empty key finds no holder either, so it links nothing and only the provider type below
    // changes.
    if (holder == nullptr && !providerKey.empty()) {
        account->linkedKeys.emplace_back(providerKey);
    }
    account->providerType = std::string(providerType);
    ++revision_;
    return true;
}

std::optional<FakeAccountBook::Account> FakeAccountBook::SwitchTo(std::string_view providerKey) {
    const std::lock_guard lock(mutex_);
    Account* account = Find(providerKey);
    if (account == nullptr) {
        return std::nullopt;
    }
    // Replaces the account's earlier token, which from now on finds nothing.
    account->token = NextToken();
    ++revision_;
    return *account;
}

void FakeAccountBook::Add(Account account) {
    const std::lock_guard lock(mutex_);
    accounts_.push_back(std::move(account));
    ++revision_;
}

std::vector<FakeAccountBook::Account> FakeAccountBook::accounts() const {
    const std::lock_guard lock(mutex_);
    return accounts_;
}

std::uint64_t FakeAccountBook::revision() const {
    const std::lock_guard lock(mutex_);
    return revision_;
}

// The caller must hold the mutex, and must drop the pointer before adding an account or unlocking.
// When several accounts hold the key, the first in the book's order is taken.
FakeAccountBook::Account* FakeAccountBook::Find(std::string_view accountKey) {
    // An empty key never matches, even against an account stored with an empty one.
    if (accountKey.empty()) {
        return nullptr;
    }
    const auto found = std::find_if(accounts_.begin(), accounts_.end(),
                                    [&](const Account& account) { return Holds(account, accountKey); });
    return found != accounts_.end() ? &*found : nullptr;
}

FakeAccountBook::Account* FakeAccountBook::FindToken(std::string_view token) {
    const auto found = std::find_if(accounts_.begin(), accounts_.end(), [&](const Account& account) {
        // An account that has not logged in has an empty token, so without this test a request
        // with no token would be taken for it.
        return !token.empty() && account.token == token;
    });
    return found != accounts_.end() ? &*found : nullptr;
}

std::string FakeAccountBook::NextToken() {
    ++tokens_;
    return newToken_ ? newToken_() : "token-" + std::to_string(tokens_);
}

}  // namespace campz::fake
