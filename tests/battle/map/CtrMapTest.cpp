/*
 * Runs whole battles frame by frame and checks what the map does at its set times: the map piece
 * at 0.1 s, the fog opening and tutorial messages at 0.6 s, and the stage gate calling waves on
 * contact. Loading stops before the first frame, so the frame counts in the tests start at zero.
 * The mode, map, tutorial step and link object are put in place before Load. Results are read from
 * the scene, the managers' fields and the logs.
 */
#include "battle/map/CtrMap.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/enemy/MgrEnermy.h"
#include "battle/map/CtrMapPiece.h"
#include "battle/tutorial/Play_ResourceDataLink.h"
#include "game_state/data/MgrData.h"
#include "game_state/time/MgrTime.h"
#include "game_state/tutorial/MgrTutorial.h"
#include "platform/Log.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Localization.h"
#include "tests/support/BattleDriver.h"

namespace campz::test {
namespace {

constexpr int kSecond = 60;

// Stands in for the tutorial's link: it writes the bullet step into the driver's log, where the
// test counts it. The driver pointer must be set before the battle can call Action_Bullet.
class BulletLink : public Play_ResourceDataLink {
public:
    void Action_Replay() override {}
    void Action_TimeOut() override {}
    void Action_Bullet() override { driver->Note("tutorial bullet"); }
    BattleDriver* driver = nullptr;
};

float LocalX(const platform::Ref<platform::GameObject>& object) {
    return object->transform().localPosition().x;
}

float Alpha(const platform::Ref<platform::GameObject>& object) {
    return object->GetComponent<platform::SpriteRenderer>()->alpha();
}

// The children of the map root made from a piece template or carried by the arcade scene.
std::vector<platform::GameObject*> Pieces() {
    std::vector<platform::GameObject*> pieces;
    for (platform::GameObject* child : CtrMap::Instance()->gameObject().children()) {
        // The component is what marks a piece, so this works for a template's clone and for the
        // arcade scene's own object, whose names differ.
        if (child->GetComponent<CtrMapPiece>() != nullptr) {
            pieces.push_back(child);
        }
    }
    return pieces;
}

// A battle of the mode on the map, the day's boss map or not, loaded: its first frame runs next.
std::unique_ptr<BattleDriver> LoadBattle(BattleMode_Type mode, int32_t mapID, bool boss) {
    BattleContext context;
    context.mode = mode;
    context.mapID = mapID;
    auto driver = std::make_unique<BattleDriver>(context, 1);
    // Set between making the driver and loading, so the battle already finds it when its scene
    // starts; -1 matches none of the maps used here.
    MgrData::Instance()->mapIdBoss = boss ? mapID : -1;
    driver->Load();
    return driver;
}

// Looks the text up in the current language, so the tests compare keys and do not depend on the
// wording.
std::string ToastOf(const char* key) {
    return "toast middle " + platform::Localization::Current().Translate(key);
}

TEST(CtrMapFog, ClosedFromTheFirstFrameOpensAtSixTenthsToTheSizeClassAndClosesAgain) {
    struct Case {
        BattleMode_Type mode;
        int32_t mapID;
        bool boss;
        float edge;
    };
    const Case cases[] = {
        {BattleMode_Type::SearchMode, 101, false, 1.6f}, {BattleMode_Type::SearchMode, 101, true, 1.8f},
        {BattleMode_Type::StageMode, 204, false, 2.0f},  {BattleMode_Type::SearchMode, 301, false, 2.2f},
        {BattleMode_Type::SearchMode, 305, false, 2.4f}, {BattleMode_Type::ArcadeMode, 101, false, 2.4f},
    };
    for (const Case& c : cases) {
        std::unique_ptr<BattleDriver> loaded = LoadBattle(c.mode, c.mapID, c.boss);
        BattleDriver& driver = *loaded;
        driver.Run(1);
        CtrMap& map = *CtrMap::Instance();
        EXPECT_FLOAT_EQ(LocalX(map.objFenceLeft), 1.f) << c.mapID;
        EXPECT_FLOAT_EQ(LocalX(map.objFenceRight), -1.f);
        driver.Run(35);
        EXPECT_FLOAT_EQ(LocalX(map.objFenceLeft), 1.f) << "still closed before 0.6 s";
        // The value before the opening, -2.05, is none of the expected edges, so the later check
        // shows that the opening wrote it.
        EXPECT_FLOAT_EQ(map.posX_Left, -2.05f);
        driver.Run(kSecond + 6);
        EXPECT_FLOAT_EQ(map.posX_Left, -c.edge) << c.mapID;
        EXPECT_FLOAT_EQ(map.posX_Right, c.edge);
        EXPECT_NEAR(LocalX(map.objFenceLeft), -c.edge + 1.f, 1e-5f);
        EXPECT_NEAR(LocalX(map.objFenceRight), c.edge - 1.f, 1e-5f);
        EXPECT_FLOAT_EQ(Alpha(map.objFenceLeft), 0.8f);
        EXPECT_FLOAT_EQ(Alpha(map.objFenceRight), 0.8f);

        map.CloseBlackFog();
        // At 20 frames, 0.33 s, the 0.3 s fade is done while the 1 s move is still under way,
        // which tells the two durations apart.
        driver.Run(20);
        EXPECT_FLOAT_EQ(Alpha(map.objFenceLeft), 1.f) << "the fade takes 0.3 s";
        EXPECT_LT(LocalX(map.objFenceLeft), 1.3f) << "the move takes 1 s";
        driver.Run(kSecond);
        EXPECT_FLOAT_EQ(LocalX(map.objFenceLeft), 1.3f);
        EXPECT_FLOAT_EQ(LocalX(map.objFenceRight), -1.3f);
        EXPECT_FLOAT_EQ(map.posX_Left, -c.edge) << "the last opening stays";
    }
}

TEST(CtrMapPiece, TheBattleMapsPieceIsPlacedAndItsOuterFencesMoveToTheMapsHalfWidth) {
    struct Case {
        BattleMode_Type mode;
        int32_t mapID;
        bool boss;
        const char* piece;  // null: none
        float halfWidth;
    };
    const Case cases[] = {
        {BattleMode_Type::SearchMode, 101, false, "map101(Clone)", 8.3f},
        {BattleMode_Type::StageMode, 306, true, "map306(Clone)", 9.8f},
        {BattleMode_Type::ArcadeMode, 101, false, "map_arcade", 10.5f},
        {BattleMode_Type::SearchMode, 999, false, nullptr, 0.f},
    };
    for (const Case& c : cases) {
        std::unique_ptr<BattleDriver> loaded = LoadBattle(c.mode, c.mapID, c.boss);
        BattleDriver& driver = *loaded;
        // After six frames, 0.1 s, no template piece is there yet; the arcade scene brings its own
        // piece, so it counts one already.
        driver.Run(6);
        EXPECT_EQ(Pieces().size(), c.mode == BattleMode_Type::ArcadeMode ? 1u : 0u) << "placed at 0.1 s";
        driver.Run(12);
        const std::vector<platform::GameObject*> pieces = Pieces();
        if (c.piece == nullptr) {
            EXPECT_TRUE(pieces.empty()) << "an unknown map has no piece";
            continue;
        }
        ASSERT_EQ(pieces.size(), 1u) << c.mapID;
        platform::GameObject& piece = *pieces[0];
        EXPECT_EQ(piece.name(), c.piece);
        EXPECT_EQ(piece.transform().localPosition(), platform::Vector3::zero());
        EXPECT_EQ(piece.transform().localScale(), platform::Vector3::one());
        const CtrMapPiece& fences = *piece.GetComponent<CtrMapPiece>();
        EXPECT_FLOAT_EQ(fences.objFenceLeft->transform().position().x, -c.halfWidth) << c.mapID;
        EXPECT_FLOAT_EQ(fences.objFenceRight->transform().position().x, c.halfWidth);
    }
}

TEST(CtrMapTutorial, GuidedFightsShowTheirMessageAndTheRebornMessageComesOncePerSaveFromDayEight) {
    struct Case {
        int32_t step;
        int32_t day;
        int32_t reborn;
        const char* toast;  // null: none
        bool bullet;
    };
    // Steps 5 and 10 show a message, and step 15 triggers the bullet action instead. The three
    // rows at step 36 bracket the reborn message: day 7 is too early, day 8 shows it, and on day 9
    // it is already marked as shown.
    const Case cases[] = {
        {5, 2, 0, "튜토리얼_STEP 8", false},
        {10, 3, 0, "튜토리얼_STEP 13", false},
        {15, 4, 0, nullptr, true},
        {36, 7, 0, nullptr, false},
        {36, 8, 0, "튜토리얼_STEP 33", false},
        {36, 9, 1, nullptr, false},
    };
    for (const Case& c : cases) {
        BattleContext context;
        context.tutorialStep = c.step;
        context.day = c.day;
        context.stateReborn = c.reborn;
        BattleDriver driver(context, 1);
        platform::GameObject& link = platform::GameObject::Create("Play_ResourceDataLink");
        link.AddComponent<BulletLink>().driver = &driver;
        // Load changes the scene, which would otherwise destroy the link object before the battle
        // could use it.
        platform::Object::DontDestroyOnLoad(link);
        driver.Load();
        driver.Run(35);
        EXPECT_TRUE(driver.Lines("toast middle").empty()) << "not before 0.6 s";
        driver.Run(2);
        const std::vector<std::string> toasts = driver.Lines("toast middle");
        ASSERT_EQ(toasts.size(), c.toast != nullptr ? 1u : 0u) << c.step << " day " << c.day;
        if (c.toast != nullptr) {
            EXPECT_NE(toasts[0].find(ToastOf(c.toast)), std::string::npos) << toasts[0];
        }
        EXPECT_EQ(driver.Lines("tutorial bullet").size(), c.bullet ? 1u : 0u);
        EXPECT_EQ(MgrTime::Instance()->bBulletBuff, c.bullet);
        EXPECT_EQ(MgrTutorial::Instance()->stateReborn, c.day >= 8 ? 1 : 0);
        if (c.day == 8) {
            driver.Run(6 * kSecond);
            // A second battle in the same session: the log keeps the first battle's line, so a
            // count of one means that nothing was added.
            platform::SceneManager::LoadScene("Play Search");
            driver.Run(2 * kSecond);
            EXPECT_EQ(driver.Lines(ToastOf("튜토리얼_STEP 33")).size(), 1u)
                << "the next battle shows it no more";
        }
    }
}

TEST(CheckBoxNextWave, OnlyTheSurvivorInAStageBattleCallsTheNextTwoWavesRaisingTheWaveFirst) {
    struct Case {
        BattleMode_Type mode;
        const char* tag;
        std::vector<int32_t> waves;  // after each entry
    };
    const Case cases[] = {
        {BattleMode_Type::StageMode, "Player", {1, 2, 2}},
        {BattleMode_Type::StageMode, "Enermy", {0, 0}},
        {BattleMode_Type::SearchMode, "Player", {0, 0}},
    };
    for (const Case& c : cases) {
        BattleContext context;
        context.mode = c.mode;
        BattleDriver driver(context, 1);
        driver.Load();
        driver.Run(2 * kSecond);
        // Capturing starts after the load, so wave lines from the battle's start are left out.
        platform::LogCapture capture;
        platform::GameObject& gate = *CtrMap::Instance()->objNextWaveGate;
        platform::GameObject& visitor = platform::GameObject::Create("Visitor");
        visitor.tag(c.tag);
        visitor.AddComponent<platform::BoxCollider2D>();
        visitor.transform().position(gate.transform().position());
        driver.Run(2);
        EXPECT_EQ(MgrData::Instance()->stageMode_Wave, 0) << "the hidden gate never fires";
        for (std::size_t entry = 0; entry < c.waves.size(); ++entry) {
            // The visitor already stands on the gate. Showing the gate makes an entry and hiding
            // it ends the contact, so one visitor can enter several times without moving.
            gate.SetActive(true);
            driver.Run(1);
            gate.SetActive(false);
            driver.Run(1);
            EXPECT_EQ(MgrData::Instance()->stageMode_Wave, c.waves[entry]) << c.tag << " entry " << entry;
        }
        const std::vector<std::string> calls = capture.Texts(platform::LogLevel::Info);
        std::vector<std::string> waves;
        for (const std::string& line : calls) {
            if (line.find("[MgrEnermy] The change to wave") != std::string::npos) {
                waves.push_back(line);
            }
        }
        const bool called = c.waves[0] != 0;
        // Three entries give two calls, since the wave stops at 2.
        ASSERT_EQ(waves.size(), called ? 2u : 0u) << c.tag;
        if (called) {
            // The line names the wave current at the call, so "wave 1" at the first entry shows
            // that the counter went from 0 to 1 beforehand.
            EXPECT_NE(waves[0].find("wave 1"), std::string::npos) << "raised before the call";
            EXPECT_NE(waves[1].find("wave 2"), std::string::npos);
        }
    }
}

}  // namespace
}  // namespace campz::test
