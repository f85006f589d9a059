#include "framework/account/AccountManager.h"

#include <algorithm>
#include <exception>
#include <utility>
#include <vector>

#include "framework/Managers.h"
#include "framework/account/AccountApple.h"
#include "framework/account/AccountGoogle.h"
#include "framework/account/AccountGuest.h"
#include "framework/account/AccountToss.h"
#include "framework/network/AwaitReply.h"
#include "framework/requests/NickNameRequestBody.h"
#include "framework/requests/ProviderMappingRequestBody.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/http/UrlEscape.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/storage/Preferences.h"
#include "platform/text/Json.h"
#include "platform/text/Utf8.h"

namespace OrvaneLib {

namespace {

constexpr std::string_view kTag = "[AccountManager] ";
constexpr int kMaskShownCharacters = 4;

void Info(const std::string& text) {
    platform::Log::Info(std::string(kTag) + AccountManager::T() + " " + text);
}
void Warning(const std::string& text) {
    platform::Log::Warning(std::string(kTag) + AccountManager::T() + " " + text);
}

// Has-gamedata's data stands for a save only when it is more than "" or "{}".
bool HoldsSave(const std::optional<AccountManager::HasGameDataResponseDto>& reply) {
    return reply && reply->Result && platform::utf16_length(reply->Result->data) > 2;
}

template <class Provider>
AccountImplBase& ProviderOn(platform::GameObject& accountObject) {
    if (Provider* existing = accountObject.GetComponent<Provider>()) {
        return *existing;
    }
    return accountObject.AddComponent<Provider>();
}

// The provider of the type on the object, attached when it has none yet.
AccountImplBase& ProviderOn(platform::GameObject& accountObject, LoginType type) {
    switch (type) {
        case LoginType::Google:
            return ProviderOn<AccountGoogle>(accountObject);
        case LoginType::Apple:
            return ProviderOn<AccountApple>(accountObject);
        case LoginType::Guest:
            return ProviderOn<AccountGuest>(accountObject);
        case LoginType::Toss:
            return ProviderOn<AccountToss>(accountObject);
    }
    return ProviderOn<AccountGuest>(accountObject);  // a value the enumeration does not name
}

}  // namespace

platform::Task<void> AccountManager::InitAsync(std::shared_ptr<const OrvaneLibSettings> settings,
                                               FocusHandler focusHandler, LoginContinuation onLoginAsync) {
    _orvaneServerUrl = settings != nullptr ? settings->OrvaneServerUrlLive : std::string();
    _userDataLocalKey = _ResolveUserDataLocalKey(settings.get());
    _focusHandler = std::move(focusHandler);
    _onLoginAsync = std::move(onLoginAsync);
    _impls.clear();
    const IAccountImpl::AuthenticatedHandler onAuthenticated =
        [self = platform::Ref<AccountManager>(this)](
            const std::optional<Account::AuthenticateResponseDto>& dto, const std::string& userKey) {
            if (AccountManager* manager = self.get()) {
                manager->_OnAuthenticated(dto, userKey);
            }
        };
    // Run again, the providers already made are started afresh.
    if (gameObject().FindChild(kAccountObjectName) == nullptr) {
        platform::GameObject::Create(std::string(kAccountObjectName), &gameObject());
    }
    const platform::Ref<AccountManager> self(this);
    // In the order Google, Apple, Guest, Toss.
    for (const LoginType type : kLoginTypes) {
        platform::GameObject* accountObject =
            self.alive() ? gameObject().FindChild(kAccountObjectName) : nullptr;
        if (accountObject == nullptr) {
            co_return;  // destroyed while a provider started
        }
        const platform::Ref<AccountImplBase> provider(ProviderOn(*accountObject, type));
        platform::Task<void> started = provider.get()->InitAsync(_orvaneServerUrl, onAuthenticated);
        co_await started;
        if (!self.alive()) {
            co_return;
        }
        if (AccountImplBase* live = provider.get()) {
            _impls[type].Set(*live);
        }
    }
}

IAccountImpl* AccountManager::Impl(LoginType loginType) const {
    const auto found = _impls.find(loginType);
    return found != _impls.end() ? found->second.get() : nullptr;
}

// --- Credentials ---

platform::Preferences& AccountManager::Prefs() {
    platform::Preferences& prefs = platform::Engine::Current().preferences();
    for (const std::string_view credential : {kUidKey, kBearerTokenKey, kUserKeyKey}) {
        prefs.KeepOwnerOnly(_ConvertedKey(credential));
    }
    return prefs;
}

std::string AccountManager::ReadText(std::string_view key) {
    return Prefs().GetString(_ConvertedKey(key), "");
}

void AccountManager::WriteText(std::string_view key, const std::string& value) {
    platform::Preferences& prefs = Prefs();
    prefs.SetString(_ConvertedKey(key), value);
    // A login writes several keys in one frame: they are written together at its end.
    prefs.SaveAtEndOfFrame();
}

std::string AccountManager::UID() const {
    return ReadText(kUidKey);
}

void AccountManager::UID(const std::string& value) {
    WriteText(kUidKey, value);
}

std::string AccountManager::BearerToken() const {
    if (_gameServerBearerToken && !_gameServerBearerToken->empty()) {
        return *_gameServerBearerToken;
    }
    return ReadText(kBearerTokenKey);
}

void AccountManager::BearerToken(const std::string& value) {
    _gameServerBearerToken = value;
    WriteText(kBearerTokenKey, value);
}

std::string AccountManager::UserKey() const {
    return ReadText(kUserKeyKey);
}

void AccountManager::UserKey(const std::string& value) {
    WriteText(kUserKeyKey, value);
}

bool AccountManager::HasBearerToken() const {
    return !BearerToken().empty();
}

std::int32_t AccountManager::ChannelId() {
    if (_channelIdCache == -1) {
        _channelIdCache = Prefs().GetInt(_ConvertedKey(kChannelIdKey), 0);
    }
    return _channelIdCache;
}

void AccountManager::ChannelId(std::int32_t value) {
    _channelIdCache = value;
    platform::Preferences& prefs = Prefs();
    prefs.SetInt(_ConvertedKey(kChannelIdKey), value);
    prefs.SaveAtEndOfFrame();
}

std::string AccountManager::ChannelName() {
    if (!_channelNameCache) {
        _channelNameCache = ReadText(kChannelNameKey);
    }
    return *_channelNameCache;
}

void AccountManager::ChannelName(const std::string& value) {
    _channelNameCache = value;
    WriteText(kChannelNameKey, value);
}

LoginType AccountManager::LinkedLoginType() const {
    return ParseLoginType(Prefs().GetString(_ConvertedKey(kLinkedLoginTypeKey), "Guest"))
        .value_or(LoginType::Guest);
}

void AccountManager::LinkedLoginType(LoginType value) {
    WriteText(kLinkedLoginTypeKey, LoginTypeName(value));
}

void AccountManager::UpdateCredentials(std::optional<std::string> uid, std::optional<std::string> bearerToken,
                                       std::optional<std::string> userKey) {
    if (uid) {
        UID(*uid);
    }
    if (bearerToken) {
        BearerToken(*bearerToken);
    }
    if (userKey) {
        UserKey(*userKey);
    }
}

void AccountManager::Logout() {
    BearerToken(std::string());
    UserKey(std::string());
    _isLoggedIn = false;
    Info("logged out");
}

void AccountManager::_OnAuthenticated(const std::optional<Account::AuthenticateResponseDto>& dto,
                                      const std::string& userKey) {
    if (!dto || !dto->Result) {
        return;
    }
    const Account::AuthenticateResponseDto::ResultDto& result = *dto->Result;
    if (!result.uid.empty()) {
        UID(result.uid);
    }
    if (!result.token.empty()) {
        BearerToken(result.token);
    }
    if (!userKey.empty()) {
        UserKey(userKey);
    }
    _ApplyChannel(result.channel);
    Info("authenticated: uid " + Mask(result.uid, kMaskShownCharacters) + ", token " +
         Mask(result.token, kMaskShownCharacters) + ", user key " + Mask(userKey, kMaskShownCharacters));
}

void AccountManager::_ApplyChannel(const std::optional<Account::AccountChannel>& channel) {
    if (!channel) {
        return;
    }
    if (channel->channel_id > 0) {
        ChannelId(channel->channel_id);
    }
    if (!channel->channel_name.empty()) {
        ChannelName(channel->channel_name);
    }
}

// --- Login ---

platform::Task<bool> AccountManager::LoginAsync(LoginType loginType) {
    if (_isLoggedIn) {
        co_return true;
    }
    IAccountImpl* impl = Impl(loginType);
    if (impl == nullptr) {
        Warning("no login provider for " + LoginTypeName(loginType));
        co_return false;
    }
    const platform::Ref<AccountManager> self(this);
    Info("logging in with " + LoginTypeName(loginType));
    platform::Task<bool> login = impl->LoginAsync();
    const bool loggedIn = co_await login;
    if (!self.alive()) {
        co_return loggedIn;
    }
    _isLoggedIn = loggedIn;
    try {
        _onLoginResolved.Invoke(loggedIn);
    } catch (const std::exception& failure) {
        Warning(std::string("a login listener failed; dropped: ") + failure.what());
    } catch (...) {
        Warning("a login listener failed; dropped");
    }
    if (_onLoginAsync) {
        platform::Task<void> next = _onLoginAsync(loggedIn);
        co_await next;
    }
    co_return self.alive() && _isLoggedIn;
}

// --- Nickname ---

platform::Task<std::optional<IAccountManager::NickNameResponse>> AccountManager::ChangeNickNameAsync(
    std::string newNickName) {
    INetworkManager* network = Managers::Network();
    if (network == nullptr) {
        Warning("no network manager: the nickname stays");
        co_return std::nullopt;
    }
    const platform::Ref<AccountManager> self(this);
    platform::Task<std::optional<NickNameResponseDto>> request = AwaitReplyAsync<NickNameResponseDto>(
        [network, url = _orvaneServerUrl + std::string(kUsersPath),
         body = NickNameRequestBody{std::move(newNickName)}](ReplyCallback<NickNameResponseDto> callback) {
            network->Put<NickNameResponseDto>(url, body, std::move(callback));
        },
        destroyCancellationToken());
    const std::optional<NickNameResponseDto> reply = co_await request;
    if (!reply || !reply->Result || !self.alive()) {
        co_return std::nullopt;
    }
    const NickNameResponseDto::ResultDto& result = *reply->Result;
    NickNameResponse response(result.name, reply->Status == NetworkModel::kSuccessStatus, reply->Code,
                              result.name_updated_count);
    _ApplyChannel(result.channel);
    co_return response;
}

// --- Account linking ---

// 1. Fails when the type is already the linked one, has no provider, or its provider gives no key.
// 2. The key goes as "old_account_key" when it differs from the stored user key, else "".
// 3. When the server holds a save for the key, the player chooses: the server's data (switch-to-provider,
//    the data is adopted), the local data (update-provider) or neither (the link fails, nothing is
//    sent). Without such a save the link goes through update-provider.
// 4. A link the server took stores the linked type.
platform::Task<IAccountManager::AddMappingResult> AccountManager::AddMappingAsync(
    LoginType loginType, ExistingDataHandler onExistingDataFound) {
    const AddMappingResult failed(false, std::nullopt);
    if (LinkedLoginType() == loginType) {
        Warning("already linked to " + LoginTypeName(loginType));
        co_return failed;
    }
    IAccountImpl* impl = Impl(loginType);
    if (impl == nullptr) {
        Warning("no login provider for " + LoginTypeName(loginType));
        co_return failed;
    }
    const platform::Ref<AccountManager> self(this);
    platform::Task<std::string> keyTask = impl->GetUserKeyAsync();
    const std::string accountKey = co_await keyTask;
    if (accountKey.empty() || !self.alive()) {
        Warning("no account key from " + LoginTypeName(loginType) + ": nothing linked");
        co_return failed;
    }
    // As the server expects it: the new provider's key travels under this name.
    const std::string oldAccountKey = accountKey != UserKey() ? accountKey : std::string();
    const std::string providerType = loginType == LoginType::Apple ? "APPLE" : "GOOGLE";

    platform::Task<std::optional<HasGameDataResponseDto>> hasDataTask = _HasGameDataAsync(accountKey);
    const std::optional<HasGameDataResponseDto> hasData = co_await hasDataTask;
    std::optional<std::string> serverData;
    bool ok = false;
    if (HoldsSave(hasData)) {
        std::optional<bool> choice = false;
        if (onExistingDataFound) {
            platform::Task<std::optional<bool>> choiceTask =
                onExistingDataFound(hasData->Result->data, hasData->Result->updated_at);
            choice = co_await choiceTask;
        }
        if (!choice || !self.alive()) {
            Info("the player kept both accounts apart: nothing linked");
            co_return failed;
        }
        if (*choice) {
            serverData = hasData->Result->data;
            platform::Task<bool> switched = _SwitchToProviderAsync(oldAccountKey, providerType);
            ok = co_await switched;
        } else {
            platform::Task<bool> updated = _UpdateProviderAsync(oldAccountKey, providerType);
            ok = co_await updated;
        }
    } else {
        platform::Task<bool> updated = _UpdateProviderAsync(oldAccountKey, providerType);
        ok = co_await updated;
    }
    if (!ok || !self.alive()) {
        Warning("the server did not link " + LoginTypeName(loginType));
        co_return failed;
    }
    LinkedLoginType(loginType);
    if (serverData) {
        _AdoptServerData(*serverData);
    }
    Info("linked to " + LoginTypeName(loginType));
    co_return AddMappingResult(true, std::move(serverData));
}

void AccountManager::_AdoptServerData(const std::string& serverData) const {
    IDataStoreManager* dataStore = Managers::DataStore();
    if (!_userDataLocalKey || _userDataLocalKey->empty() || serverData.empty() || dataStore == nullptr) {
        return;
    }
    try {
        std::optional<platform::Json> document = platform::JsonParse(serverData);
        if (!document || !document->is_object()) {
            Warning("the server's save is no JSON object; the local save stays");
            return;
        }
        dataStore->Save(*_userDataLocalKey, std::move(*document), true, false);
    } catch (const std::exception& failure) {
        Warning(std::string("the server's save could not be stored: ") + failure.what());
    }
}

platform::Task<std::optional<AccountManager::HasGameDataResponseDto>> AccountManager::_HasGameDataAsync(
    std::string accountKey) {
    INetworkManager* network = Managers::Network();
    if (network == nullptr) {
        return platform::Task<std::optional<HasGameDataResponseDto>>::FromResult(
            std::optional<HasGameDataResponseDto>());
    }
    return AwaitReplyAsync<HasGameDataResponseDto>(
        [network,
         url = _orvaneServerUrl + std::string(kHasGameDataPath) +
               platform::EscapeDataString(accountKey)](ReplyCallback<HasGameDataResponseDto> callback) {
            network->Get<HasGameDataResponseDto>(url, std::move(callback));
        },
        destroyCancellationToken());
}

platform::Task<bool> AccountManager::_UpdateProviderAsync(std::string oldAccountKey,
                                                          std::string providerType) {
    return _ProviderRequestAsync(std::string(kUpdateProviderPath), std::move(oldAccountKey),
                                 std::move(providerType));
}

platform::Task<bool> AccountManager::_SwitchToProviderAsync(std::string oldAccountKey,
                                                            std::string providerType) {
    return _ProviderRequestAsync(std::string(kSwitchToProviderPath), std::move(oldAccountKey),
                                 std::move(providerType));
}

platform::Task<bool> AccountManager::_ProviderRequestAsync(std::string path, std::string oldAccountKey,
                                                           std::string providerType) {
    INetworkManager* network = Managers::Network();
    if (network == nullptr) {
        co_return false;
    }
    const platform::Ref<AccountManager> self(this);
    platform::Task<std::optional<ProviderResponseDto>> request = AwaitReplyAsync<ProviderResponseDto>(
        [network, url = _orvaneServerUrl + path,
         body = ProviderMappingRequestBody{std::move(oldAccountKey), std::move(providerType)}](
            ReplyCallback<ProviderResponseDto> callback) {
            network->Post<ProviderResponseDto>(url, body, std::move(callback));
        },
        destroyCancellationToken());
    const std::optional<ProviderResponseDto> reply = co_await request;
    if (!reply || !reply->Result || !self.alive()) {
        co_return false;
    }
    UpdateCredentials(reply->Result->uid, reply->Result->token, reply->Result->account_key);
    co_return true;
}

// --- Small utilities ---

std::string AccountManager::_ConvertedKey(std::string_view key) {
    return std::string(key) + "_live";
}

std::string AccountManager::T() {
    return Managers::T();
}

std::string AccountManager::Mask(std::string_view text, int n) {
    if (text.empty()) {
        return "(empty)";
    }
    // Never more than a quarter of the text either, so a short secret does not show whole.
    const std::size_t length = platform::utf16_length(text);
    const auto shown = std::min(static_cast<std::size_t>(std::clamp(n, 0, kMaskShownCharacters)), length / 4);
    // Whole characters only, so a cut never leaves half of one.
    const std::vector<platform::Utf8Char> characters = platform::Utf8Characters(text);
    const std::size_t end = shown < characters.size() ? characters[shown].offset : text.size();
    return std::string(text.substr(0, end)) + "…(" + std::to_string(length) + ")";
}

std::optional<std::string> AccountManager::_ResolveUserDataLocalKey(const OrvaneLibSettings* settings) {
    if (settings == nullptr) {
        return std::nullopt;
    }
    for (const DataStoreEndpointPair& pair : settings->DataStoreEndpoints()) {
        if (pair.Endpoint == USER_DATA_ENDPOINT && !pair.DataKey.empty()) {
            return pair.DataKey;
        }
    }
    return std::nullopt;
}

}  // namespace OrvaneLib
