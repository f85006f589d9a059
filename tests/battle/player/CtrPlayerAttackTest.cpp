/*
 * Fires the survivor's weapon with scripted random draws and measures the result in shots,
 * magazine counts and timing. Armed fixes the basic stats, lets a test change them, then loads the
 * battle and waits until the survivor is set up from them. Input is booked with the driver for a
 * coming frame, shots appear in the driver's log, and Shots turns that log into times, compared
 * with a margin of about two frames. Draws must be queued in the order in which the skills take
 * them.
 */
#include "battle/player/CtrPlayerAttack.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/game/CtrGame.h"
#include "battle/hud/ViewPlayer.h"
#include "battle/player/CtrPlayer.h"
#include "game_state/skills/MgrSkill.h"
#include "game_state/util/Constants.h"
#include "game_state/world/World.h"
#include "platform/random/ScriptedRandom.h"
#include "tables/character.h"
#include "tables/weapon.h"
#include "tests/support/BattleDriver.h"

namespace campz::test {
namespace {

constexpr int kSecond = 60;
constexpr float kFrame = 1.f / 60.f;

// The first survivor whose weapon row fires bursts (or does not).
int32_t SurvivorWithBurst(bool burst) {
    for (int32_t id = 0; id < static_cast<int32_t>(character::Instance().Rows.size()); ++id) {
        const characterRow& row = character::Instance().Rows[static_cast<std::size_t>(id)];
        // The weapon row is found by a key built from the character's weapon id, such as
        // "Weapon_3" for 3; characters without such a row are skipped. A result of -1 means that
        // no row fits.
        const weaponRow* weapon = weapon::Instance().GetRow("Weapon_" + std::to_string(row._weapon_id));
        if (weapon != nullptr && (weapon->_burst_mode == 1) == burst) {
            return id;
        }
    }
    return -1;
}

// Needs an id that SurvivorWithBurst found, since it looks at the same rows without checking them
// again.
float BurstDelay(int32_t id) {
    const characterRow& row = character::Instance().Rows[static_cast<std::size_t>(id)];
    return weapon::Instance().GetRow("Weapon_" + std::to_string(row._weapon_id))->_burst_attack_delay;
}

// A pistol on a survivor whose weapon row does not burst.
BattleContext Plain() {
    BattleContext context;
    // A burst would fire several shots for one tap and upset the tests that time single shots.
    context.playerID = SurvivorWithBurst(false);
    context.weaponType = 0;
    return context;
}

// A set-up battle with a scripted random source; `prepare` changes the record and World before the load.
struct Armed {
    // Makes the random source itself and hands it to the constructor below, which needs the
    // pointer in order to keep a reference before the driver takes it over.
    explicit Armed(BattleContext context = Plain(),
                   const std::function<void(World&, PlayerInfo&)>& prepare = {})
        : Armed(std::move(context), prepare, std::make_unique<platform::ScriptedRandom>(7u)) {}

    Armed(BattleContext context, const std::function<void(World&, PlayerInfo&)>& prepare,
          std::unique_ptr<platform::ScriptedRandom> source)
        : random(*source), driver(std::move(context), std::move(source)) {
        World& world = driver.world();
        PlayerInfo& info = *world.currentPlayerInfo;
        // Round numbers from which the expected times and counts below are worked out. They are
        // set before prepare runs, so a test may replace them.
        info.attackDelay = 1.f;
        info.reload = 2.f;
        info.magazine = 10;
        info.penetrationRate = 0;
        if (prepare) {
            prepare(world, info);
        }
        driver.Load();
        // player() and weapon() dereference the survivor, so the set-up waits until it exists and
        // is initialised.
        EXPECT_TRUE(driver.RunUntil([this] { return driver.player() != nullptr && driver.player()->bInit; },
                                    2 * kSecond));
        // The weapon's draws are scripted: no enemy may take one.
        driver.QuietBattle();
    }
    CtrPlayer& player() { return *driver.player(); }
    CtrPlayerAttack& weapon() { return *driver.player()->ctrPlayerAttack; }
    std::int64_t next() const { return driver.frame() + 1; }
    // Game time of each shot logged so far.
    std::vector<float> Shots() const {
        std::vector<float> times;
        for (const std::string& line : driver.Lines("shot t=")) {
            // Skips the two characters of "t=" and reads the number behind them; strtof stops at
            // the first character that does not belong to it.
            times.push_back(std::strtof(line.substr(line.find("t=") + 2).c_str(), nullptr));
        }
        return times;
    }
    // bFire stays true through the cool-down and through a manual reload, so both flags must be
    // clear before a tap can start a fire.
    bool Idle() { return !weapon().bFire && !player().bReload; }
    void TapUntilShots(std::size_t count, int frames) {
        // Taps once per frame, so the shot follows from the first tap that is accepted. Running
        // out of frames is not reported, so callers check the number of shots or a result of the
        // last one.
        for (int i = 0; i < frames && Shots().size() < count; ++i) {
            driver.TapFire(next());
            driver.Step();
        }
    }

    // Declared ahead of driver because members are initialised in this order: the reference is
    // taken from source before source is moved into the driver, which owns it from then on.
    platform::ScriptedRandom& random;
    BattleDriver driver;
};

TEST(CtrPlayerAttackSetUp, StatsFollowTheRecordTheItemsTheBestWeaponAndTheSkills) {
    BattleContext context = Plain();
    context.weaponType = 1;
    context.skills = {SkillData(1101, 0.5f, 0.f, 0.f), SkillData(1201, 0.25f, 0.f, 0.f),
                      SkillData(1701, 2.9f, 0.f, 0.f), SkillData(2101, 1.f, 0.f, 0.f),
                      SkillData(1401, 0.5f, 0.f, 0.f), SkillData(1501, 0.25f, 0.f, 0.f),
                      SkillData(1301, 1.f, 0.f, 0.f),  SkillData(2001, 0.5f, 0.f, 0.f)};
    Armed armed(context, [](World& world, PlayerInfo& info) {
        world.bBestWeapon = true;
        world.LevelBestWeapon(1);
        world.LevelMagazine(0);
        world.LevelGrip(4);
        info.playerItemSlot01 = 6;  // magazine
        info.playerItemSlot02 = 4;  // grip
        info.playerItemSlot03 = 5;  // scope
        info.velkrastDamage = 2.f;
        info.penetrationRate = 100;
        info.attackRange = 8.f;
        info.moaClick = 0.2f;
        info.moaPress = 0.4f;
    });
    const CtrPlayerAttack& weapon = armed.weapon();
    const PlayerInfo& info = *armed.driver.world().currentPlayerInfo;
    EXPECT_FLOAT_EQ(weapon.fDamage, info.GetPlayerDamage() * 3.f * 1.5f);
    EXPECT_FLOAT_EQ(weapon.fOriginDmgRate_Head, 2.5f);
    EXPECT_EQ(weapon.totalCountMagazine, 14 + 2) << "1.45 × 10 and 2.9, each truncated";
    EXPECT_EQ(weapon.countMagazine, weapon.totalCountMagazine);
    EXPECT_EQ(weapon.bulletPerShot, armed.player().data.bulletPerShot + 1);
    // 1.1 * 1.5 * 100 is about 165; the cast drops the fraction, so a float product just under 165
    // would count as 164.
    EXPECT_EQ(weapon.originPentrationRate, static_cast<int32_t>(1.1f * 1.5f * 100.f));
    EXPECT_EQ(weapon.pentrationRate_SpecialBullet, 100);
    // The record's reload of 2 s is cut by a quarter, while its delay of 1 s and both fMoa values
    // below are halved.
    EXPECT_FLOAT_EQ(weapon.fReloadTime, 1.5f);
    EXPECT_FLOAT_EQ(weapon.fAttackDelay, 0.5f);
    EXPECT_FLOAT_EQ(weapon.fAttactAnimTime, 0.25f);
    EXPECT_FLOAT_EQ(weapon.fMoa_Click, 0.1f);
    EXPECT_FLOAT_EQ(weapon.fMoa_Press, 0.2f);
    EXPECT_EQ(weapon.strAttackSound, "S_Gun 02");
    EXPECT_EQ(weapon.objShotEffect.get(), weapon.objShotEffects[1].get());
    const platform::GameObject& laser = *weapon.objLaserPoint;
    EXPECT_TRUE(laser.activeInHierarchy()) << "the scope shows its pointer";
    // The scale follows the attack range of 8 and the offset is half of it: a pointer stretched
    // about its centre has to move by 4 to keep its near end in place.
    EXPECT_FLOAT_EQ(laser.transform().localScale().x, 8.f);
    EXPECT_FLOAT_EQ(laser.transform().localPosition().x, 4.f);
    EXPECT_EQ(armed.player().viewPlayer->textMagazine->text().empty(), false);
}

TEST(CtrPlayerAttackSetUp, ArcadeSkipsTheItemsTheBestWeaponTheHeadSkillAndTheScope) {
    BattleContext context = Plain();
    context.mode = BattleMode_Type::ArcadeMode;
    context.weaponType = 1;
    context.skills = {SkillData(1101, 0.5f, 0.f, 0.f), SkillData(1201, 0.25f, 0.f, 0.f),
                      SkillData(1701, 2.f, 0.f, 0.f)};
    Armed armed(context, [](World& world, PlayerInfo& info) {
        // Switched on so that the plain damage below shows arcade ignoring it.
        world.bBestWeapon = true;
        info.velkrastDamage = 2.f;
    });
    const CtrPlayerAttack& weapon = armed.weapon();
    EXPECT_TRUE(weapon.bArcadeMode);
    EXPECT_FLOAT_EQ(weapon.fDamage, armed.driver.world().currentPlayerInfo->GetPlayerDamage());
    EXPECT_FLOAT_EQ(weapon.fOriginDmgRate_Head, 1.f) << "left at its default";
    // 10 from the record plus the 2 of skill 1701.
    EXPECT_EQ(weapon.totalCountMagazine, 12) << "the magazine skill counts in arcade";
    EXPECT_EQ(weapon.pentrationRate_SpecialBullet, 0) << "a shotgun's special bullets stop at the first";
    EXPECT_FALSE(weapon.objLaserPoint->activeInHierarchy());
}

TEST(CtrPlayerAttackFire, ASingleFireLastsItsShotAndCoolDownAndTheNextIsTakenOnlyAfterIt) {
    struct Case {
        int32_t type;
        std::vector<SkillData> skills;
        // Expected time between two shots. With the record's delay of 1 s, the first case has 0.1
        // s for the shot and a wait of 0.85 s, which is 0.15 s less than the delay, so 0.95 s. In
        // the third case the delay is halved to 0.5 s; less 0.15 s leaves 0.35 s, and the gap is
        // 0.45 s.
        float gap;
    } const cases[] = {
        {0, {}, 0.1f + 0.85f},
        {2, {}, 0.1f + kFrame + 0.93f},
        // The "1302" window halves the wait; "1303" needs more living enemies than there are.
        {0, {SkillData(1302, 1.f, 10.f, 1.f), SkillData(1303, 5.f, 1.f, 0.f)}, 0.1f + 0.35f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        BattleContext context = Plain();
        context.weaponType = c.type;
        context.skills = c.skills;
        Armed armed(context);
        // A draw of 0 falls under the skill's chance and so hits; later tests queue 1 for a miss.
        armed.random.QueueValue01({0.f});
        armed.TapUntilShots(2, 2 * kSecond);
        const std::vector<float> shots = armed.Shots();
        ASSERT_EQ(shots.size(), 2u);
        EXPECT_NEAR(shots[1] - shots[0], c.gap, 2.f * kFrame + 0.001f);
        EXPECT_EQ(armed.weapon().countMagazine, 8);
    }
}

TEST(CtrPlayerAttackFire, AnEmptyMagazineOnlyClicks) {
    Armed armed;
    CtrPlayerAttack& weapon = armed.weapon();
    // Emptied by hand, so no shot came before and no automatic reload is running.
    weapon.countMagazine = 0;
    armed.driver.TapFire(armed.next());
    armed.driver.Run(2);
    EXPECT_TRUE(armed.Shots().empty());
    EXPECT_FALSE(weapon.bFire);
    EXPECT_TRUE(weapon.audioSourceEmptyBullet->isPlaying());
    EXPECT_FALSE(armed.player().bReload) << "no reload starts from a click";
}

TEST(CtrPlayerAttackBurst, ATapBurstsAndHoldingNeverDoesAndABurstEndsAtTheEmptyingShot) {
    BattleContext context = Plain();
    context.playerID = SurvivorWithBurst(true);
    // The test must stop here when no survivor bursts, because BurstDelay would use -1 as a row
    // index.
    ASSERT_GE(context.playerID, 0);
    // Burst shots are at least 0.1 s apart, even if the weapon's row gives less. Three shots span
    // two such gaps.
    const float spacing = std::max(0.1f, BurstDelay(context.playerID));
    {
        Armed armed(context, [](World&, PlayerInfo& info) { info.burstNum = 3; });
        armed.driver.TapFire(armed.next());
        armed.driver.Run(kSecond);
        const std::vector<float> shots = armed.Shots();
        ASSERT_EQ(shots.size(), 3u);
        EXPECT_NEAR(shots[2] - shots[0], 2.f * spacing, 2.f * kFrame + 0.001f);
        EXPECT_EQ(armed.weapon().countMagazine, 7);
    }
    {
        Armed armed(context, [](World&, PlayerInfo& info) { info.burstNum = 3; });
        // Half a second of holding is shorter than the time to a second single shot, about 0.95 s,
        // so one shot is expected.
        armed.driver.HoldFire(armed.next(), kSecond / 2);
        armed.driver.Run(kSecond / 2);
        EXPECT_EQ(armed.Shots().size(), 1u) << "held fire shoots single shots";
    }
    {
        Armed armed(context, [](World&, PlayerInfo& info) {
            info.burstNum = 3;
            // Fewer rounds than the burst wants, so the magazine runs dry in the middle of it.
            info.magazine = 2;
        });
        armed.driver.TapFire(armed.next());
        armed.driver.Run(kSecond / 2);
        EXPECT_EQ(armed.Shots().size(), 2u) << "no shot after the magazine is empty";
        EXPECT_TRUE(armed.player().bReload);
    }
}

TEST(CtrPlayerAttackBurst, ASkillBurstLendsItsSettingsForOneFireOnly) {
    BattleContext context = Plain();
    context.playerID = SurvivorWithBurst(true);
    // The skill lends a burst of 2 shots 0.2 s apart, which differs from the weapon's own burst of
    // 4.
    context.skills = {SkillData(2202, 0.5f, 0.2f, 2.f)};
    Armed armed(context, [](World&, PlayerInfo& info) { info.burstNum = 4; });
    CtrPlayerAttack& weapon = armed.weapon();
    const float ownDelay = weapon.fAttackDelay_Burst;
    armed.random.QueueValue01({0.f});
    armed.driver.TapFire(armed.next());
    armed.driver.Run(2);
    // Checked while the fire runs, because the weapon's own number is restored once it ends.
    EXPECT_EQ(weapon.numBurstShot, 2);
    ASSERT_TRUE(armed.driver.RunUntil([&] { return armed.Idle(); }));
    const std::vector<float> shots = armed.Shots();
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_NEAR(shots[1] - shots[0], 0.2f, 2.f * kFrame + 0.001f);
    EXPECT_TRUE(weapon.bBurstShotBySkill);
    EXPECT_TRUE(weapon.bBurstShot) << "the weapon's own burst is back";
    EXPECT_EQ(weapon.numBurstShot, 4);
    EXPECT_EQ(weapon.fAttackDelay_Burst, ownDelay);
}

TEST(CtrPlayerAttackReload, TheAutomaticReloadSubtractsTheAnimationTimeAndTheManualOneDoesNot) {
    BattleContext context = Plain();
    context.weaponType = 1;
    {
        // One round, so the first shot empties the magazine and the automatic reload starts.
        Armed armed(context, [](World&, PlayerInfo& info) { info.magazine = 1; });
        CtrPlayerAttack& weapon = armed.weapon();
        armed.driver.TapFire(armed.next());
        ASSERT_TRUE(armed.driver.RunUntil([&] { return armed.player().bReload; }));
        const std::int64_t start = armed.driver.frame();
        EXPECT_TRUE(weapon.objBarReloading->activeSelf());
        EXPECT_TRUE(weapon.objTextReloading->activeSelf());
        EXPECT_EQ(weapon.spriteBarBg->color(), Constants::COLOR_RELOADBAR_BG);
        EXPECT_EQ(weapon.spriteFillBar->color(), Constants::COLOR_RELOADBAR);
        EXPECT_TRUE(armed.player().animatorPlayer_Upper->GetBool("Reload"));
        ASSERT_TRUE(armed.driver.RunUntil([&] { return !armed.player().bReload; }));
        // The 2 s reload less 0.25 s of animation leaves 1.75 s; the manual reload below takes the
        // full 2 s.
        EXPECT_NEAR(static_cast<float>(armed.driver.frame() - start) * kFrame, 1.75f, 2.f * kFrame + 0.001f);
        EXPECT_EQ(weapon.countMagazine, 1);
        EXPECT_FALSE(weapon.objBarReloading->activeSelf());
        EXPECT_FALSE(weapon.objTextReloading->activeSelf());
        EXPECT_EQ(weapon.spriteBarBg->color(), Constants::COLOR_BAR_BG);
        EXPECT_EQ(weapon.spriteFillBar->color(), platform::Color::white());
    }
    {
        Armed armed(context);
        CtrPlayerAttack& weapon = armed.weapon();
        armed.driver.TapFire(armed.next());
        ASSERT_TRUE(armed.driver.RunUntil([&] { return armed.Idle(); }));
        armed.driver.Reload(armed.next());
        armed.driver.Run(1);
        EXPECT_TRUE(armed.player().bReload);
        // A manual reload holds bFire as well, so Idle below waits for both flags.
        EXPECT_TRUE(weapon.bFire);
        const std::int64_t start = armed.driver.frame();
        ASSERT_TRUE(armed.driver.RunUntil([&] { return armed.Idle(); }));
        EXPECT_NEAR(static_cast<float>(armed.driver.frame() - start) * kFrame, 2.f, 2.f * kFrame + 0.001f);
        EXPECT_EQ(weapon.countMagazine, 10);
        armed.driver.Reload(armed.next());
        armed.driver.Run(1);
        EXPECT_FALSE(armed.player().bReload) << "a full magazine takes no reload";
    }
}

TEST(CtrPlayerAttackSkills, EachFireSkillActsUnderItsChance) {
    // "1601" makes the fire free: a magazine of 1 stays loaded and no reload follows.
    {
        BattleContext context = Plain();
        context.skills = {SkillData(1601, 0.5f, 0.f, 0.f)};
        Armed armed(context, [](World&, PlayerInfo& info) { info.magazine = 1; });
        armed.random.QueueValue01({0.f});
        armed.driver.TapFire(armed.next());
        armed.driver.Run(kSecond / 4);
        EXPECT_EQ(armed.weapon().countMagazine, 1);
        EXPECT_FALSE(armed.player().bReload);
    }
    // "1503" fills at once after the last bullet; "1504" fills before the shot.
    {
        BattleContext context = Plain();
        context.skills = {SkillData(1503, 0.5f, 0.f, 0.f), SkillData(1504, 0.5f, 0.f, 0.f)};
        Armed armed(context, [](World&, PlayerInfo& info) { info.magazine = 1; });
        armed.random.QueueValue01({1.f, 0.f});  // 1504 misses; then 1503 hits
        armed.driver.TapFire(armed.next());
        armed.driver.Run(kSecond / 4);
        EXPECT_EQ(armed.weapon().countMagazine, 1);
        EXPECT_FALSE(armed.player().bReload);
        EXPECT_FALSE(armed.weapon().bFire);
        // The magazine is enlarged by hand, since with room for one round a fill before the shot
        // could not be told from none.
        armed.weapon().totalCountMagazine = 3;
        armed.weapon().countMagazine = 1;
        armed.random.QueueValue01({0.f});  // 1504 hits
        armed.driver.TapFire(armed.next());
        armed.driver.Run(1);
        EXPECT_EQ(armed.weapon().countMagazine, 2) << "filled to 3, then one shot";
    }
    // "1102" by chance; "1103" opens a window that later fires use without a draw until it closes.
    {
        BattleContext context = Plain();
        context.skills = {SkillData(1102, 0.5f, 1.f, 0.f), SkillData(1103, 0.5f, 1.5f, 0.5f)};
        Armed armed(context);
        CtrPlayerAttack& weapon = armed.weapon();
        armed.random.QueueValue01({0.f, 0.f});
        armed.TapUntilShots(1, 2);
        // Both skills hit and their rates multiply: 1102 gives 1 + 1 = 2 and 1103 gives 1 + 0.5 =
        // 1.5, together 3.
        EXPECT_FLOAT_EQ(weapon.fAddDmgRate, 2.f * 1.5f);
        armed.random.QueueValue01({1.f});  // 1102 misses; the open window needs no draw
        ASSERT_TRUE(armed.driver.RunUntil([&] { return armed.Idle(); }));
        armed.TapUntilShots(2, 2);
        EXPECT_FLOAT_EQ(weapon.fAddDmgRate, 1.5f);
        EXPECT_EQ(armed.random.pending(), 0u);
        // The second shot came about 0.95 s after the first, inside the 1.5 s window; one more
        // second takes the battle past its end.
        armed.driver.Run(kSecond);
        armed.random.QueueValue01({1.f, 1.f});  // the window has closed: both draw and miss
        armed.TapUntilShots(3, 2);
        EXPECT_FLOAT_EQ(weapon.fAddDmgRate, 1.f);
        // This time two draws are gone, so 1103 drew again once its window had closed.
        EXPECT_EQ(armed.random.pending(), 0u);
    }
}

TEST(CtrPlayerAttackSkills, SkillsOfSearchAndStageBattlesDoNothingInArcade) {
    for (const bool arcade : {false, true}) {
        SCOPED_TRACE(arcade);
        BattleContext context = Plain();
        context.mode = arcade ? BattleMode_Type::ArcadeMode : BattleMode_Type::SearchMode;
        context.skills = {SkillData(1106, 10.f, 1.f, 0.f)};
        Armed armed(context);
        // The opening window stands open; arcade fires special bullets, which keep the damage rate, so
        // the normal path is taken to see the skill.
        MgrSkill::Instance()->skillDatas.at("1106").bApply = true;
        armed.player().bSpecialBulletMode = false;
        // Called directly instead of tapped, so no frame runs between setting the bullet mode and
        // firing.
        armed.weapon().Fire();
        armed.driver.Run(1);
        EXPECT_EQ(armed.Shots().size(), 1u);
        EXPECT_FLOAT_EQ(armed.weapon().fAddDmgRate, arcade ? 1.f : 2.f);
    }
}

TEST(CtrPlayerAttackSpecial, SpecialShotsSpendTheStockAndTheLastOneEndsTheFireInNormalMode) {
    BattleContext context = Plain();
    context.playerID = SurvivorWithBurst(true);
    // Two special bullets against a burst of three, so the stock runs out before the burst does.
    context.countBullet = 2;
    Armed armed(context, [](World&, PlayerInfo& info) { info.burstNum = 3; });
    armed.driver.SwitchBullets(armed.next());
    // The switch is booked for the next frame and the tap for the one after, so the tap already
    // finds the special mode.
    armed.driver.TapFire(armed.next() + 1);
    armed.driver.Run(2);
    EXPECT_TRUE(armed.player().bSpecialBulletMode);
    ASSERT_TRUE(armed.driver.RunUntil([&] { return armed.Idle(); }));
    const std::vector<std::string> shots = armed.driver.Lines("shot t=");
    ASSERT_EQ(shots.size(), 2u) << "the burst ends at the shot that spends the last special bullet";
    for (const std::string& shot : shots) {
        EXPECT_NE(shot.find("mode=special"), std::string::npos) << shot;
    }
    EXPECT_EQ(armed.driver.world().CountBullet(), 0);
    EXPECT_FALSE(armed.player().bSpecialBulletMode) << "back to normal bullets once the fire ended";
    EXPECT_EQ(armed.player().viewPlayer->textBullet01->text(), "0");
    // Special shots also take rounds from the magazine: 10 - 2 = 8.
    EXPECT_EQ(armed.weapon().countMagazine, 8);
}

TEST(CtrPlayerAttackKnife, TheKnifeStrikePosesForAFifthOfASecondAndLeavesARunningFireAlone) {
    Armed armed;
    CtrPlayerAttack& weapon = armed.weapon();
    platform::Animator& upper = *armed.player().animatorPlayer_Upper;
    armed.driver.TapFire(armed.next());
    // Ten frames on, the shot is out and the cool-down is still running when the knife strikes.
    armed.driver.Run(10);
    weapon.StartKnife();
    EXPECT_EQ(upper.GetFloat("Weapon"), CtrPlayerAttack::kKnifeWeapon);
    EXPECT_TRUE(upper.GetBool("Attack"));
    // 0.2 s is 12 frames; one more lets the pose end.
    armed.driver.Run(static_cast<int>(0.2f * kSecond) + 1);
    // Back to 0, the weapon type that Plain set.
    EXPECT_EQ(upper.GetFloat("Weapon"), 0.f);
    EXPECT_FALSE(upper.GetBool("Attack"));
    EXPECT_TRUE(weapon.bFire) << "the fire's cool-down still runs";
    armed.TapUntilShots(2, 2 * kSecond);
    const std::vector<float> shots = armed.Shots();
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_NEAR(shots[1] - shots[0], 0.95f, 2.f * kFrame + 0.001f)
        << "the knife did not cut the cool-down short";
}

}  // namespace
}  // namespace campz::test
