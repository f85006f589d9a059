#pragma once

#include <cstdint>
#include <string>

#include "platform/events/ReactiveProperty.h"

// The survivors' group: its name and level with their observable mirrors, the nights towards the next
// level, the battle-experience bonus and the lifetime counters that feed the achievements. The sums run
// over the owned survivors of World. Holds its mirrors, so it is neither copied nor moved.
class PlayerGroupInfo {
public:
    // Like World's setters: the mirror first (its subscribers still read the old value), then the field.
    const std::string& GroupName() const { return _groupName; }
    void GroupName(std::string value);
    int32_t Level() const { return _level; }
    void Level(int32_t value);

    // The sum of every owned survivor's share of the damage bonus.
    float GetAddDamageRate() const;
    // The sums of the levels and weapon levels gained past 1, over the owned survivors.
    int32_t GetTotalPlayerLevel() const;
    int32_t GetTotalWeaponLevel() const;
    // addRate_Part from the owned survivors' grades, at most 1000; stored and returned.
    int32_t GetAddPartsRate();

    // Each raises its counter by one and reports the new total to its achievement.
    void AddCountAd();
    void AddCountUseSerum();
    void AddCountExilePlayer();
    void AddCountPlayHellMode();
    void AddCountPlayerSearch();

    platform::ReactiveProperty<std::string> GroupNameRp{"None"};
    platform::ReactiveProperty<int32_t> LevelRp{1};

    // Nights needed for the next level, and survived since the last one.
    int32_t totalCount_Nextlevel = 1;
    int32_t count_Nextlevel = 1;
    // Percent bonus on battle experience.
    int32_t addRate_Exp = 0;
    // Percent bonus on parts rewards, recomputed by GetAddPartsRate; not saved.
    int32_t addRate_Part = 0;
    int32_t maximumDay = 1;
    int32_t totalCount_Day = 1;
    int32_t totalCount_Kill = 0;
    int32_t totalCount_Velkrast = 0;
    int32_t totalCount_SavePlayer = 0;
    int32_t totalCount_GameOver = 0;
    int32_t totalCount_UseBullet = 0;
    int32_t totalCount_UseBattleItem = 0;
    int32_t totalCount_UpgradePlayer = 0;
    int32_t totalCount_PlayArcadeMode = 0;
    int32_t totalCount_PlayHellMode = 0;
    int32_t totalCount_Ad = 0;
    int32_t totalCount_UseSerum = 0;
    int32_t totalCount_ExilePlayer = 0;
    int32_t totalCount_PlayerSearch = 0;
    int32_t arcadeBestScore = 0;

private:
    std::string _groupName = "None";
    int32_t _level = 1;
};
