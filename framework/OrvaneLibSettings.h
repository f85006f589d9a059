#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/AdsImplType.h"
#include "framework/DataStoreEndpointPair.h"
#include "framework/NetworkImplType.h"
#include "platform/text/Json.h"

namespace OrvaneLib {

// The framework's configuration, shipped with the app's resources as "OrvaneLibSettings.json": server
// addresses, remote-asset and back-end switches, the advert implementation with its unit ids, and the
// data-store keys that have a server copy. Keys are the field names, enumerations are written as their
// numbers, and a missing key keeps its default. Nothing writes it at run time.
class OrvaneLibSettings {
public:
    static constexpr std::string_view kResourceName = "OrvaneLibSettings";

    std::string OrvaneServerUrlDev;
    // Without a trailing "/": paths such as "/api/timestamp" are appended.
    std::string OrvaneServerUrlLive;
    bool useBackendSdk = false;
    NetworkImplType networkType = NetworkImplType::WebRequest;
    bool useRemoteAssets = true;
    std::string RemoteAssetsRemoteBaseUrl;
    std::vector<DataStoreEndpointPair> _dataStoreEndpoints;
    AdsImplType adsImplType = AdsImplType::None;
    std::string androidInterstitialId;
    std::string iOSInterstitialId;
    std::string androidRewardedId;
    std::string iOSRewardedId;
    bool useTestAds = true;
    std::string tossInterstitialId;
    std::string tossRewardedId;
    bool tossUseTestAds = true;
    // The app store's own address scheme ("market" and the like) that the device utilities may open
    // besides http and https; empty allows none.
    std::string storeUrlScheme;

    // The asset of the running engine, read from the resources on first use and kept; null (and read
    // again next time) while it is missing or unreadable.
    static std::shared_ptr<const OrvaneLibSettings> Instance();
    // A fresh read of the asset from the resources, bypassing the kept one; null when it is missing
    // ("not found" is logged) or unreadable.
    static std::shared_ptr<const OrvaneLibSettings> LoadFromResources();

    bool UseBackendSdk() const { return useBackendSdk; }
    NetworkImplType NetworkType() const { return networkType; }
    bool UseRemoteAssets() const { return useRemoteAssets; }
    std::span<const DataStoreEndpointPair> DataStoreEndpoints() const { return _dataStoreEndpoints; }
    const std::string& OrvaneServerUrl() const { return OrvaneServerUrlLive; }
    const std::string& RemoteAssetsBaseUrl() const { return RemoteAssetsRemoteBaseUrl; }
    AdsImplType AdsType() const { return adsImplType; }
    bool UseNativeAds() const { return adsImplType == AdsImplType::Native; }
    bool UseTossAds() const { return adsImplType == AdsImplType::Toss; }
    bool NativeAdsUseTestAds() const { return useTestAds; }
    bool TossAdsUseTestAds() const { return tossUseTestAds; }
    const std::string& NativeAdsInterstitialId() const { return androidInterstitialId; }
    const std::string& NativeAdsRewardedId() const { return androidRewardedId; }
    const std::string& TossInterstitialId() const { return tossInterstitialId; }
    const std::string& TossRewardedId() const { return tossRewardedId; }

    // The remote bundle folder of this build: base address + "/" + the version's first three pieces +
    // "/bundles/" + its fourth piece (or "0") + "/live". A version of fewer than three pieces is used
    // whole.
    std::string RemoteAssetRemoteUrl() const;
    // The same two values under the names the remote-asset manager knows them by.
    const std::string& RemoteAssetBaseUrl() const { return RemoteAssetsRemoteBaseUrl; }
    std::string RemoteAssetUrl() const { return RemoteAssetRemoteUrl(); }
};

CAMPZ_JSON_RECORD(OrvaneLibSettings, OrvaneServerUrlDev, OrvaneServerUrlLive, useBackendSdk, networkType,
                  useRemoteAssets, RemoteAssetsRemoteBaseUrl, _dataStoreEndpoints, adsImplType,
                  androidInterstitialId, iOSInterstitialId, androidRewardedId, iOSRewardedId, useTestAds,
                  tossInterstitialId, tossRewardedId, tossUseTestAds, storeUrlScheme)

}  // namespace OrvaneLib
