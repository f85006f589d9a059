/*
 * Logins and account links run here as coroutines that the test steers through public fields.
 * LoginAsync and AddMappingAsync count the call, then hand over to a static script that holds a
 * Ref to the account, not a bare this, because the account may be destroyed while the script is
 * suspended. The scripts report their progress through Tell, so a test can check the order of
 * events.
 */
#include "tests/support/ScriptedAccount.h"

#include <stdexcept>
#include <utility>

#include "framework/interfaces/LoginType.h"
#include "platform/tasks/Wait.h"

namespace campz::test {

// With no onCall set, the line is dropped.
void ScriptedAccount::Tell(const std::string& line) const {
    if (onCall) {
        onCall(line);
    }
}

platform::Task<bool> ScriptedAccount::LoginAsync(OrvaneLib::LoginType loginType) {
    ++logins;
    return LoginScriptAsync(platform::Ref<ScriptedAccount>(this), OrvaneLib::LoginTypeName(loginType));
}

platform::Task<bool> ScriptedAccount::LoginScriptAsync(platform::Ref<ScriptedAccount> self,
                                                       std::string type) {
    self->Tell("account login " + type);
    if (self->holdLogin) {
        // Destruction also ends the wait; otherwise a held login on a dead account would never
        // finish.
        platform::WaitAwaiter released =
            platform::WaitUntil([self] { return !self.alive() || !self->holdLogin; });
        co_await released;
    }
    // The account is looked up again after the suspension: if it died meanwhile, the login answers
    // false and tells nothing more.
    ScriptedAccount* account = self.get();
    if (account == nullptr) {
        co_return false;
    }
    // A fault leaves loggedIn_ as it was and ends with "throws" instead of "done".
    if (account->loginFault) {
        account->Tell("account login throws");
        throw std::runtime_error(*account->loginFault);
    }
    account->loggedIn_ = account->loginAnswer;
    account->Tell("account login done");
    co_return account->loginAnswer;
}

void ScriptedAccount::Logout() {
    bearerToken.clear();
    loggedIn_ = false;
}

void ScriptedAccount::UpdateCredentials(std::optional<std::string> /*uid*/, std::optional<std::string> token,
                                        std::optional<std::string> /*userKey*/) {
    // No token keeps the current one, while an empty token clears it, so HasBearerToken turns
    // false.
    if (token) {
        bearerToken = std::move(*token);
    }
}

platform::Task<std::optional<OrvaneLib::IAccountManager::NickNameResponse>>
ScriptedAccount::ChangeNickNameAsync(std::string /*newNickName*/) {
    co_return std::nullopt;
}

platform::Task<OrvaneLib::IAccountManager::AddMappingResult> ScriptedAccount::AddMappingAsync(
    OrvaneLib::LoginType loginType, ExistingDataHandler onExistingDataFound) {
    ++mappings;
    return MappingScriptAsync(platform::Ref<ScriptedAccount>(this), loginType,
                              std::move(onExistingDataFound));
}

platform::Task<OrvaneLib::IAccountManager::AddMappingResult> ScriptedAccount::MappingScriptAsync(
    platform::Ref<ScriptedAccount> self, OrvaneLib::LoginType loginType,
    ExistingDataHandler onExistingDataFound) {
    self->Tell("account link " + OrvaneLib::LoginTypeName(loginType));
    const AddMappingResult failed(false, std::nullopt);
    // Linking the type already linked fails before any question is asked; with the initial Guest,
    // a Guest link fails.
    if (self->linkedLoginType == loginType) {
        self->Tell("account link done");
        co_return failed;
    }
    std::optional<std::string> taken;
    if (const std::optional<std::string> data = self->mappingServerData) {
        // Without a handler the answer stays false, so the link succeeds and returns no server
        // data.
        std::optional<bool> choice = false;
        if (onExistingDataFound) {
            platform::Task<std::optional<bool>> asked = onExistingDataFound(*data, self->mappingUpdatedAt);
            choice = co_await asked;
        }
        // The handler may have outlasted the account, so self must be checked before it is used
        // again.
        if (!self.alive()) {
            co_return failed;
        }
        if (!choice) {
            self->Tell("account link done");
            co_return failed;
        }
        if (*choice) {
            taken = data;
        }
    } else if (!self->mappingSuccess) {
        self->Tell("account link done");
        co_return failed;
    }
    self->linkedLoginType = loginType;
    self->Tell("account link done");
    co_return AddMappingResult(true, std::move(taken));
}

}  // namespace campz::test
