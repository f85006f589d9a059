#pragma once

#include <any>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/Outcome.h"
#include "framework/base/Singleton.h"
#include "game_state/records/BannerData.h"
#include "game_state/records/GiftBoxData.h"
#include "game_state/records/PostData.h"
#include "game_state/records/ServiceInfoData.h"
#include "game_state/save/UserGameData.h"
#include "game_state/screens/IPopup_GiftBox.h"
#include "game_state/screens/ScreenSlot.h"
#include "platform/http/HttpRequest.h"
#include "platform/http/HttpResponse.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "platform/tasks/Task.h"
#include "platform/text/Json.h"
#include "platform/time/DateTime.h"

class PlayerInfo;

// The game's own requests past the framework's queue, and the device's identity on the game's side.
//
// Identity: the device identifier kept in the preference "UUID" (made once, upper-case 8-4-4-4-12), the
// platform code and build number the publisher is told, and the arcade nickname, which is the group's
// name (a random survivor's name when the group has none yet).
//
// Requests: each is a timed routine of this object over the engine's web requests, sent once, with no
// retry and a 30-second limit on the whole exchange. The arcade host (play records and the daily and
// season reward claims) is told the account's bearer token, and only that host is; the publisher's host
// gets the service key in its query and no token. Both hosts are settings (GameServerSettings): https,
// unless on the loopback address; a host that breaks this rule is never sent anything. Neither the key
// nor an address carrying it is ever logged.
//
// Gift box: a claim sends the gift's uid (GiftService) and opens a 5-second busy window of game time;
// until its reply another claim does nothing. Only a confirmed claim of the one pending, still listed gift
// grants it, by the code and count the server confirmed, and saves at once (the server has already marked
// it claimed). Whatever the outcome, the open popup is told the claim is over.
//
// Save gate: whether the start-up load of all game state has run, and whether section saves may go to
// the server at all (switched on by the login sync). A section save hands its section here; the whole
// save is then rebuilt from the live state, written on the device and marked for the next upload, which
// UserGameDataStore sends.
//
// Login sync: after the login, the data store reconciles the server's save with the device's; the newer
// copy becomes the save in memory (a server copy without a world section is never taken), and only then
// is auto-save switched on. A failed sync leaves it off for the whole run, which then saves on the device
// only.
//
// Manual save and load (the settings screen): the save reports success only once its upload got a
// successful reply; the load takes the server's copy when it is newer and restarts the game at the
// title, reloads the device's save when that is at least as new, and reports a failure when it applied
// nothing. The reply of a load that was cancelled or superseded changes nothing. Game-wide singleton.
class MgrNetwork : public OrvaneLib::Singleton<MgrNetwork> {
public:
    static constexpr std::string_view kTypeName = "MgrNetwork";
    static constexpr std::chrono::milliseconds kRequestTimeout{30'000};
    // The most bullets one reward claim may pay.
    static constexpr int32_t kMaxRewardItems = 1'000'000;
    static constexpr float kGiftBusySeconds = 5.f;
    static constexpr float kGiftToastHold = 4.f;
    // Least real time, in seconds, between two pushes of the server event log by section saves.
    static constexpr float EVENT_FLUSH_INTERVAL = 2.f;

    // The publisher's service key (a setting; never logged).
    const std::string& API_SERVICE_KEY() const { return serviceKey_; }

    // The publisher's raw service reply; none until one arrived.
    std::optional<platform::Json> serviceInfoJson;
    std::string UUID = "None";
    std::string strPlatform;
    int32_t versionCode = 7;
    // The nickname sent with arcade records: the group's name.
    std::string strNickname;
    bool bVuntoAccessToken = false;
    std::vector<GiftBoxData> listGiftItem;
    std::vector<PostData> listNewsItem;
    ServiceInfoData serviceInfo;
    std::vector<BannerData> listBanner;

    // Gift box state: the busy window is open; the lobby's gift-box button clears bOpenGiftBox; the open
    // popup registers itself; the entry being claimed.
    bool bReceiveData = false;
    bool bOpenGiftBox = false;
    ScreenSlot<IPopup_GiftBox> popup_GiftBox;
    platform::Ref<platform::GameObject> objGiftItem;

    // The server copy of the save and the device's key for it.
    static constexpr std::string_view kUserDataEndpoint = "api/user-data";
    // How long a manual save waits for its upload's reply, in seconds of game time (the lobby's spinner
    // gives up after as long).
    static constexpr float kManualSaveLimitSeconds = 10.f;
    // The wait before a successful manual load reloads the title, in seconds of game time.
    static constexpr float kRestartDelaySeconds = 1.f;
    // A text per section key: the section's JSON as last taken by a load; none for a missing section.
    using Snapshot = std::map<std::string, std::optional<std::string>, std::less<>>;
    // Section key to section record (one of the GameData section types).
    using ChangedCursors = std::map<std::string, std::any, std::less<>>;
    // A reply of a save service that answers with a map of values.
    using ReplyMap = std::map<std::string, std::string, std::less<>>;

    // Save gate.
    bool IsDataInitialized() const { return _isDataInitialized; }
    void IsDataInitialized(bool value) { _isDataInitialized = value; }
    bool IsAutoSaveReady() const { return _isAutoSaveReady; }
    void IsAutoSaveReady(bool value) { _isAutoSaveReady = value; }

    // The start-up load has run (the end of World::InitializeData).
    void NotifyDataInitialized() { _isDataInitialized = true; }
    void ResetDataInitialized() { _isDataInitialized = false; }

    // Login sync: at once when auto-save is on; while a sync runs, waits for its end (without its
    // failure); otherwise runs the sync, whose failure comes back.
    platform::Task<OrvaneLib::Outcome<>> LoadServerDataAsync();
    // Starts a sync without waiting, once the start-up load has run and auto-save is still off.
    void OnLoginSuccess();
    void _EnableAutoSave();
    // The sync's body: the data store's load with the resolver, then the chosen save becomes Current and
    // the snapshot, auto-save goes on, the save is marked dirty ("login_sync") and the daily missions are
    // drawn. A failed load clears the running mark and changes nothing else.
    platform::Task<OrvaneLib::Outcome<>> _LoadServerDataThenEnableAutoSave();
    // The last login sync took the server's copy of the save.
    bool serverCopyTaken() const { return serverCopyTaken_; }

    // Manual save: without a bearer token nothing. Otherwise the spinner, the local write and an upload
    // whose reply is awaited (at most kManualSaveLimitSeconds); success only for a successful reply.
    platform::Task<void> Vunto_SaveData();
    void SaveDelegate_Success();
    void SaveDelegate_Failure();
    // The ending of a save service that answers with a map: "status" "success" or not.
    void SaveDelegate(const ReplyMap& reply);

    // Manual load; see the class comment.
    platform::Task<void> Vunto_LoadDataAsync(bool loadScene, bool toast);
    // The reply of the running manual load will change nothing.
    void CancelLoadDataRequest() { ++_loadDataRequestVersion; }
    int32_t LoadDataRequestVersion() const { return _loadDataRequestVersion; }
    // Reloads all game state from the device's save, section by section.
    void LoadFromLocal();
    void LoadDelegate_Success(bool loadScene, bool toast);
    void LoadDelegate_Failure();
    // After kRestartDelaySeconds of game time, "StartScene" behind the loading screen.
    platform::Routine LoadStartSceneCo();

    // Snapshot: each section's text as a load last took it.
    void TakeSnapshot(const std::optional<GameData::UserGameData>& data);
    // The sections of current whose text differs from the snapshot (or that it lacks); the snapshot takes
    // their new text.
    ChangedCursors _GetChangedCursors(const GameData::UserGameData& current);
    const Snapshot& dataSnapshot() const { return _dataSnapshot; }

    // After a section save's local write: nothing without auto-save, without a bearer token, without a
    // section (an empty cursorData), or while a call is running (a nested call returns at once).
    // Otherwise the whole save is rebuilt and written locally, the save is marked dirty under the
    // section's key, and the event log is pushed when EVENT_FLUSH_INTERVAL of real time has passed
    // since the last push (counted from the app's start). A failure of the local write passes to the
    // caller, and then nothing is marked.
    void SaveToServerAuto(std::string cursorKey, std::any cursorData);

    // Rebuilds the whole save from the live state and writes it locally; nothing before World's start-up
    // load (the live state holds defaults then) or while the live state cannot be converted.
    void _SaveToLocal();

    // Identity.
    // Names a nameless group ("None" or "") after a random survivor and saves; the nickname becomes the
    // group's name. Then asks the platform's game service to sign the local user in.
    void AuthenticateUser();
    // The name of a uniformly drawn character row.
    std::string RandomNickName() const;

    // Arcade.
    // After an arcade battle: sends the play record when the account holds a bearer token.
    void SendData_ArcadePlayRecord(int32_t _score, const PlayerInfo& _playerInfo);
    // POST "/api/arcade/record" {"score","character","grade","weapon","nickname"}; a reply object with
    // "play_count" sets the day's plays.
    platform::Routine GameAPIPost_ArcadePlayRecord(int32_t _score, int32_t _playerID, int32_t _playerGrade,
                                                   int32_t _weaponType);
    // The reward claims: nothing without a bearer token, while a claim of the kind runs, or while the
    // reward is not claimable (its state is not 1).
    void SendData_Reward_Day();
    void SendData_Reward_Season();
    // POST "/api/arcade/day_reward" or "/api/arcade/season_reward" with "{}". A reply
    // {"status":"ok","item_count":n}, n a whole number from 0 to kMaxRewardItems, on a reward that is
    // still claimable pays n bullets, saves, shows the toast and tells the panels; anything else changes
    // nothing.
    platform::Routine GameAPIPost_Reward_Day();
    platform::Routine GameAPIPost_Reward_Season();
    void SendArcadeInit() {}

    // Publisher.
    // The device's offset from UTC in whole seconds, as decimal text: the local clock read first, the UTC
    // clock second.
    std::string GetOffset() const;
    // local - utc in seconds, truncated toward zero.
    static std::string OffsetText(const platform::DateTime& local, const platform::DateTime& utc);
    // GET "/velkrast/v1/service/init?key=&language=&platform=&build_number=": an "ok" reply sets the
    // service switches, the cross-promotion and the banners.
    platform::Routine GameAPIGet_Service();
    // The publisher's code of a localisation language name; "ko_KR" for any other.
    static std::string_view LanguageCode(std::string_view language);

    // Gift box and news.
    // Claims the listed gift of the uid, remembering its entry: ignored while the busy window is open or a
    // claim is pending; a gift that cannot be granted is not sent. The reply goes to GetGiftItem.
    void UseGiftItem(std::string _uid, platform::GameObject* _objItem);
    // The end of a confirmed claim: when the uid is the pending claim's, its gift leaves the list and its
    // entry the scene, and a gift still listed is granted by the confirmed code and count and saved; any
    // other uid grants nothing. Then the lobby and the gift box popup are refreshed and the claim is over.
    void GetGiftItem(std::string _uid, std::string _item_code, int32_t _itemCount);
    // Grants one gift by its code with its toast; false for a code that grants nothing. Saves nothing.
    bool GrantGift(const std::string& _item_code, int32_t _itemCount);
    // Whether a gift of the code and count can be granted at all: a known code, a count from 0 to
    // kMaxRewardItems, and for "SURVIVOR_ID" a row of the character table.
    static bool CanGrant(std::string_view _item_code, int32_t _itemCount);
    // The uid of the claim waiting for its reply, if any.
    const std::optional<std::string>& pendingGiftUid() const { return pendingGiftUid_; }
    void SetReceiveData(bool _receiveData);
    void StartSendData();
    platform::Routine CoSendPacket();
    // Shows the lobby's news panel over its hidden main view, as the top popup.
    void OpenPanelNews();
    // Sets the boolean preference "bInviteMsg_Daily" when it is not set.
    void SendReward_DailyMsg();

    // Entry points the screens call that have no effect.
    void SetInfo() {}
    void SendServiceInit() {}
    void RequestNewsData() {}
    void PostboxItem_NoLoadingBar() {}
    void SendGiftItem(std::string /*_itemCode*/, int32_t /*_itemCount*/, int16_t /*_itemExpireDay*/,
                      std::string /*_message*/) {}
    void SendGiftItem_Friend(std::string /*_friendUUID*/, std::string /*_itemCode*/, int32_t /*_itemCount*/,
                             int16_t /*_itemExpireDay*/, std::string /*_message*/) {}

protected:
    // The device identifier and the settings.
    void Awake() override;
    // The platform sign-in.
    void Start() override;

private:
    enum class RewardKind { Day, Season };
    using Self = platform::Ref<MgrNetwork>;

    static platform::Task<OrvaneLib::Outcome<>> WaitForRunningSync(Self self);
    static platform::Task<OrvaneLib::Outcome<>> SyncAsync(Self self);
    static platform::Task<void> ManualSaveAsync(Self self);
    static platform::Task<void> ClaimGiftAsync(Self self, std::string uid);
    // The pending claim, the busy window and the remembered entry end; the open popup is told.
    void EndGiftClaim();
    static platform::Task<void> ManualLoadAsync(Self self, int32_t version, bool loadScene, bool toast);
    // The manual load's choice for one reply of the data store.
    std::optional<GameData::UserGameData> ResolveManualLoad(int32_t version, bool shouldUpdateFromServer,
                                                            std::optional<GameData::UserGameData> serverData,
                                                            bool loadScene, bool toast);
    // The device's save reloaded, then the live state as the record kept and snapshot.
    std::optional<GameData::UserGameData> ReloadFromDevice();
    template <class Section>
    void _SnapshotCursor(std::string_view key, const std::optional<Section>& value);
    template <class Section>
    void _CompareAndAdd(ChangedCursors& changed, std::string_view key, const std::optional<Section>& value);

    // The request on its way out: nothing when the host breaks the transport rule.
    static std::optional<platform::HttpRequest> ArcadePost(const std::string& host, std::string_view path,
                                                           std::string body);
    // Sends the request and waits for its end on the frame loop; the response goes to *response.
    platform::Routine Exchange(platform::HttpRequest request, platform::HttpResponse* response);
    void SendRewardClaim(RewardKind kind);
    bool& ClaimRunning(RewardKind kind) {
        return kind == RewardKind::Day ? dayClaimRunning_ : seasonClaimRunning_;
    }
    platform::Routine ClaimReward(RewardKind kind);
    // Whether the reply pays, and how much.
    std::optional<int32_t> RewardPaid(RewardKind kind, const platform::HttpResponse& response) const;
    void PayReward(RewardKind kind, int32_t count);
    void ApplyServiceReply(const platform::Json& reply);
    static bool HasBearerToken();
    // The lobby's loading indicator, when the lobby exists.
    static void LobbyLoading(bool isLoading);

    bool _isDataInitialized = false;
    bool _isAutoSaveReady = false;
    bool _isSavingToLocal = false;
    bool _isLoadingServerData = false;
    bool serverCopyTaken_ = false;
    int32_t _loadDataRequestVersion = 0;
    Snapshot _dataSnapshot;
    // Real time since the app's start, in seconds, of the last event-log push.
    float _lastEventFlushTime = 0.f;
    std::string arcadeHost_;
    std::string publisherHost_;
    std::string serviceKey_;
    bool dayClaimRunning_ = false;
    bool seasonClaimRunning_ = false;
    platform::RoutineHandle sendPacket_;
    std::optional<std::string> pendingGiftUid_;
};
