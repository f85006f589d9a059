#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "framework/ManagerRef.h"
#include "framework/OrvaneLibSettings.h"
#include "framework/account/AccountChannel.h"
#include "framework/account/AuthenticateResponseDto.h"
#include "framework/account/HasGameDataResponseDto.h"
#include "framework/account/IAccountImpl.h"
#include "framework/account/NickNameResponseDto.h"
#include "framework/account/ProviderResponseDto.h"
#include "framework/base/SingletonMB.h"
#include "framework/interfaces/IAccountManager.h"
#include "platform/events/Event.h"
#include "platform/tasks/Task.h"

namespace platform {
class Preferences;
}

namespace OrvaneLib {

// The player's credentials for the game API server (uid, bearer token, user key), kept in the
// preferences under keys ending in "_live" (the three credentials in the preferences' owner-only file)
// so that a later run sends requests before any login; the login through one of the four providers,
// the nickname change and account linking. Every write saves the preferences at the end of its frame,
// once for all the writes of that frame. Nothing here logs a credential: log lines show a value's length and
// at most its first four characters.
class AccountManager : public SingletonMB<AccountManager>, public IAccountManager {
public:
    static constexpr std::string_view kTypeName = "OrvaneLib.AccountManager";
    static constexpr std::string_view USER_DATA_ENDPOINT = "api/user-data";
    // The child object the providers sit on.
    static constexpr std::string_view kAccountObjectName = "Account";
    static constexpr std::string_view kUsersPath = "/api/users";
    static constexpr std::string_view kHasGameDataPath = "/api/has-gamedata?account_key=";
    static constexpr std::string_view kUpdateProviderPath = "/api/update-provider";
    static constexpr std::string_view kSwitchToProviderPath = "/api/switch-to-provider";
    // The credentials, kept apart from the other preferences.
    static constexpr std::string_view kUidKey = "UID";
    static constexpr std::string_view kBearerTokenKey = "BearerToken";
    static constexpr std::string_view kUserKeyKey = "UserKey";
    static constexpr std::string_view kChannelIdKey = "ChannelId";
    static constexpr std::string_view kChannelNameKey = "ChannelName";
    static constexpr std::string_view kLinkedLoginTypeKey = "LinkedLoginType";

    using NickNameResponseDto = Account::NickNameResponseDto;
    using ProviderResponseDto = Account::ProviderResponseDto;
    using HasGameDataResponseDto = Account::HasGameDataResponseDto;

    // Kept for the app's focus changes; nothing here calls it.
    using FocusHandler = std::function<void(bool isFocus)>;
    // Run after every login through a provider, with its outcome, and awaited before LoginAsync returns.
    using LoginContinuation = std::function<platform::Task<void>(bool isSuccess)>;

    // Takes the live server address and the save's data-store key from the settings (null: none),
    // keeps the two handlers, then makes the four providers on the child "Account" and starts each in
    // the order Google, Apple, Guest, Toss. A provider's failure ends it; later ones are not registered.
    // Run again, it starts the providers it made before afresh.
    platform::Task<void> InitAsync(std::shared_ptr<const OrvaneLibSettings> settings,
                                   FocusHandler focusHandler, LoginContinuation onLoginAsync);

    std::string UID() const override;
    // The token held in memory, else the stored one.
    std::string BearerToken() const override;
    std::string UserKey() const override;
    bool HasBearerToken() const override;
    bool IsLoggedIn() const override { return _isLoggedIn; }
    std::int32_t ChannelId() override;
    std::string ChannelName() override;
    // The stored type; text that names none reads as Guest.
    LoginType LinkedLoginType() const override;
    void LinkedLoginType(LoginType value) override;
    platform::Event<bool>& OnLoginResolved() override { return _onLoginResolved; }

    // True at once while logged in. Otherwise runs the provider, raises OnLoginResolved with its
    // outcome (a listener's failure is dropped), awaits the continuation, and yields whether the player
    // is logged in. False without a provider for the type. Failures of the provider or the
    // continuation pass to the caller.
    platform::Task<bool> LoginAsync(LoginType loginType) override;
    // Clears the token (in memory and stored) and the user key; the uid, the channel and the linked
    // login type stay.
    void Logout() override;
    void UpdateCredentials(std::optional<std::string> uid, std::optional<std::string> bearerToken,
                           std::optional<std::string> userKey) override;
    // PUT "/api/users": the name the server now has and its answer; nothing for an empty reply or one
    // without a result.
    platform::Task<std::optional<NickNameResponse>> ChangeNickNameAsync(std::string newNickName) override;
    // Links the account to Google or Apple (see the .cpp for the steps); fails without a request when
    // the type is already linked, has no provider or gives no key.
    platform::Task<AddMappingResult> AddMappingAsync(LoginType loginType,
                                                     ExistingDataHandler onExistingDataFound) override;

    // The provider registered for the type; null before InitAsync.
    IAccountImpl* Impl(LoginType loginType) const;
    // The data-store key of the player's save, from the settings; none without one.
    const std::optional<std::string>& userDataLocalKey() const { return _userDataLocalKey; }

    // The preference key: the name followed by "_live".
    static std::string _ConvertedKey(std::string_view key);
    // The device's local time as "[HH:mm:ss]", a prefix for log lines.
    static std::string T();
    // For log lines: "(empty)", or the first min(n, 4) characters, at most a quarter of the text, then
    // "…" and the length in parentheses: "abcd…(20)".
    static std::string Mask(std::string_view text, int n);
    // The DataKey of the first endpoint pair for "api/user-data" with a non-empty key.
    static std::optional<std::string> _ResolveUserDataLocalKey(const OrvaneLibSettings* settings);

private:
    void _OnAuthenticated(const std::optional<Account::AuthenticateResponseDto>& dto,
                          const std::string& userKey);
    void _ApplyChannel(const std::optional<Account::AccountChannel>& channel);
    platform::Task<std::optional<HasGameDataResponseDto>> _HasGameDataAsync(std::string accountKey);
    platform::Task<bool> _UpdateProviderAsync(std::string oldAccountKey, std::string providerType);
    platform::Task<bool> _SwitchToProviderAsync(std::string oldAccountKey, std::string providerType);
    // One of the two linking POSTs; a reply with a result stores its credentials.
    platform::Task<bool> _ProviderRequestAsync(std::string path, std::string oldAccountKey,
                                               std::string providerType);
    // Stores the chosen server save under the save's key; a failure is logged and dropped.
    void _AdoptServerData(const std::string& serverData) const;

    void UID(const std::string& value);
    void BearerToken(const std::string& value);
    void UserKey(const std::string& value);
    void ChannelId(std::int32_t value);
    void ChannelName(const std::string& value);

    // The engine's preferences, with the credentials kept in the owner-only file.
    static platform::Preferences& Prefs();
    static std::string ReadText(std::string_view key);
    static void WriteText(std::string_view key, const std::string& value);

    std::map<LoginType, ManagerRef<IAccountImpl>> _impls;
    FocusHandler _focusHandler;
    LoginContinuation _onLoginAsync;
    std::optional<std::string> _gameServerBearerToken;
    std::string _orvaneServerUrl;
    std::optional<std::string> _userDataLocalKey;
    std::int32_t _channelIdCache = -1;
    std::optional<std::string> _channelNameCache;
    bool _isLoggedIn = false;
    platform::Event<bool> _onLoginResolved;
};

}  // namespace OrvaneLib
