/*
 * Opens screens by name through ScreenRegistry and checks which names are accepted, what opening
 * one does and what a refusal says. The fixture clears the engine, the openers and the loaded
 * account before and after each test, because they are static state that outlives a test. A name
 * given to Open either runs the opener added for it or, with none added, brings up the panel
 * template of that name.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "app/CommandLine.h"
#include "app/ScreenRegistry.h"
#include "core/LocalSaveMgr.h"
#include "core/ui/UIMgr.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "tests/engine/TestDataFolder.h"

namespace {
// Each test on a fresh data folder, with no openers but its own and no account loaded.
class ScreenRegistryTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        ScreenRegistry::Clear();
        dataDir = TestDataFolder::UseFresh("screen");
        // Emptied so that an account found after a screen opens was loaded by that opening.
        LocalSaveMgr::accountDat.reset();
        HeadlessBackend::Init(540, 960);
    }
    void TearDown() override {
        Engine::Reset();
        ScreenRegistry::Clear();
        LocalSaveMgr::accountDat.reset();
        TestDataFolder::Remove(dataDir);
    }
    std::filesystem::path dataDir;
    CommandLine cl;
};
}  // namespace

TEST_F(ScreenRegistryTest, NamesReachTheOpenerOfTheirScreen) {
    int opened = 0;
    // The opener holds a reference to this test's local counter, so it must not outlive the test;
    // TearDown clears it.
    ScreenRegistry::Add({"UIGame"}, [&](const CommandLine&) { ++opened; });
    std::string error;
    // The module, the template name and the template path are one screen.
    for (const char* name : {"UIGame", "Panel_Game", "UIPrefabs/Panel_Game"}) {
        SCOPED_TRACE(name);
        const int before = opened;
        EXPECT_TRUE(ScreenRegistry::Open(name, cl, error)) << error;
        EXPECT_EQ(opened, before + 1);
    }
    EXPECT_EQ(ScreenRegistry::TemplatePath("UIGameEnd"), "UIPrefabs/Panel_GameEnd");
    const auto names = ScreenRegistry::Names();
    // Adding an opener for a screen must not list its name twice.
    EXPECT_EQ(std::count(names.begin(), names.end(), "UIGame"), 1);
    EXPECT_NE(std::find(names.begin(), names.end(), "UI_PVP1V1Main"), names.end());
}

TEST_F(ScreenRegistryTest, APanelTemplateOpensAloneWithTheLocalAccount) {
    std::string error;
    ASSERT_TRUE(ScreenRegistry::Open("UI_Tips", cl, error)) << error;
    HeadlessBackend::Step(1.0f / 60.0f);
    ASSERT_NE(DiruRori::UIMgr::Instance(), nullptr);
    EXPECT_TRUE(DiruRori::UIMgr::Instance()->IsActive("UIPrefabs/UI_Tips"));
    EXPECT_TRUE(LocalSaveMgr::accountDat.has_value());
}

TEST_F(ScreenRegistryTest, AnUnknownNameIsRefusedWithItsName) {
    std::string error;
    for (const char* name : {"", "NoSuchPanel", "UIPrefabs/NoSuchPanel"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(ScreenRegistry::Open(name, cl, error));
        // The quotes make the match exact: a bare empty name would be found in any text.
        EXPECT_NE(error.find(std::string("\"") + name + "\""), std::string::npos) << error;
    }
}

TEST_F(ScreenRegistryTest, TheCommandLineTakesAScreenName) {
    CommandLine parsed;
    std::string error;
    ASSERT_TRUE(parsed.Parse({"--headless", "--screen", "UIGame", "--level", "4"}, error)) << error;
    EXPECT_EQ(parsed.screen, "UIGame");
    EXPECT_EQ(parsed.level, 4);
    CommandLine missing;
    // The option stands last with no value after it, so parsing fails and the error names it.
    EXPECT_FALSE(missing.Parse({"--screen"}, error));
    EXPECT_NE(error.find("--screen"), std::string::npos);
}
