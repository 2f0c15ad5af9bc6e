/*
 * Tests how settings assets for scenes are read from written content, and how the tint of the
 * active scene reaches the global shader state. A test writes small JSON documents under an
 * address, loads them through the catalogue and queries the typed result. The tint tests add a
 * second fixture whose local settings refer to a tint asset; they activate a runtime scene, then
 * build the graphics model and read the shader's keyword and colour. Shader state and type
 * registry are shared by the whole process, so the base fixture prepares both before anything is
 * loaded.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/assets/AssetCatalogue.h"
#include "platform/core/ContentError.h"
#include "platform/core/Log.h"
#include "platform/render/Shader.h"
#include "spine/scenes/GlobalTintSettings.h"
#include "spine/scenes/RegisterScenesTypes.h"
#include "spine/scenes/SceneGraphicsModel.h"
#include "spine/scenes/SceneLoadingTextsSettings.h"
#include "spine/scenes/ScenesModel.h"
#include "spine/scenes/ScenesSettings.h"
#include "spine/settings/LocalSettingsCollection.h"
#include "spine/settings/RegisterSettingsTypes.h"
#include "spine/settings/SettingsModel.h"
#include "tests/spine/settings_TestContent.h"
#include "tests/support/TestHost.h"

namespace SceneSettingsTestsLocal {

using SettingsTests::TestAsset;
using Tundralis::Scene;

class SceneSettingsTest : public ::testing::Test {
protected:
    // The types have to be registered before an asset is loaded, because the documents name their
    // type as text. The shader state is reset here and again in the destructor, so that a keyword
    // or colour set by one test does not show up in the next.
    SceneSettingsTest() {
        Tundralis::RegisterScenesTypes(Engine::TypeRegistry::Global());
        Tundralis::RegisterSettingsTypes(Engine::TypeRegistry::Global());
        Engine::Shader::ResetGlobalState();
    }
    ~SceneSettingsTest() override { Engine::Shader::ResetGlobalState(); }

    template <typename T>
    T* Load(const std::string& address) {
        // The handle is kept in the fixture, so the raw pointer handed out does not outlast it
        // within a test.
        _handles.push_back(catalogue.LoadAsset<T>(address));
        return _handles.back().ResultAs<T>();
    }

    Tests::TestHost host;
    Engine::AssetCatalogue catalogue{host.GetRuntime()};

private:
    // Declared last and therefore destroyed first: the handles go before the catalogue and the
    // host they came from.
    std::vector<Engine::AssetHandle> _handles;
};

TEST_F(SceneSettingsTest, ScenesSettingsFindsTheFirstEntryOfEachScene) {
    // The scene of an entry may be written as a name or as a number; 12 is found below as
    // E2_TheRoad. PrisonScene is listed twice, and "Prison" has to win over "Second prison".
    SettingsTests::WriteSettingsContent(
        host, {{"Scenes", "Tundralis.ScenesSettings", R"({"_settings": [
            {"_scene": "PrisonScene", "_name": "Prison", "_isEpisode": true, "_loadingSceneSprite": "Sprites/Prison"},
            {"_scene": 12, "_name": "The Road", "_isEpisode": true, "Snowfall": 3},
            {"_scene": "PrisonScene", "_name": "Second prison"},
            {"_scene": "E2_Scav_Park", "_name": "Park"}]})"}});
    auto* settings = Load<Tundralis::ScenesSettings>("Scenes");
    ASSERT_NE(settings, nullptr);
    const Tundralis::SceneSettings* prison = settings->Get(Scene::PrisonScene);
    ASSERT_NE(prison, nullptr);
    EXPECT_EQ(prison->Name(), "Prison");
    EXPECT_EQ(prison->LoadingSceneSprite(), "Sprites/Prison");
    EXPECT_TRUE(prison->IsEpisode());
    const Tundralis::SceneSettings* road = settings->Get(Scene::E2_TheRoad);
    ASSERT_NE(road, nullptr);
    EXPECT_EQ(road->Name(), "The Road");
    EXPECT_EQ(road->SnowfallValue(), 3);
    // The park's entry has no _isEpisode member, and a missing flag reads as false.
    EXPECT_FALSE(settings->Get(Scene::E2_Scav_Park)->IsEpisode());
    EXPECT_EQ(host.GetLog().Count(Engine::LogLevel::Error), 0u);
}

TEST_F(SceneSettingsTest, MissingSceneGivesNoneInsteadOfAnotherScenesSettings) {
    SettingsTests::WriteSettingsContent(
        host, {{"Scenes", "Tundralis.ScenesSettings",
                R"({"_settings": [{"_scene": "PrisonScene"}, {"_scene": "E2_TheRoad"}, {"_scene": "E3_TheBase"}]})"}});
    auto* settings = Load<Tundralis::ScenesSettings>("Scenes");
    ASSERT_NE(settings, nullptr);
    // Cleared after loading, so that the comparison below sees just what Get reports.
    host.GetLog().Clear();
    // The scene is absent from a list that does have other entries, so a lookup that settled for a
    // neighbouring or default entry would show up here.
    EXPECT_EQ(settings->Get(Scene::E4_TheCure), nullptr);
    EXPECT_EQ(host.GetLog().Messages(Engine::LogLevel::Error),
              std::vector<std::string>{"Scene E4_TheCure settings not found."});
}

TEST_F(SceneSettingsTest, UnknownSceneNameFailsTheAssetRead) {
    SettingsTests::WriteSettingsContent(
        host, {{"Scenes", "Tundralis.ScenesSettings", R"({"_settings": [{"_scene": "E9_Nowhere"}]})"}});
    // Loaded without the Load helper, because the validity of the handle itself is the result. One
    // unknown scene name makes the whole asset fail instead of dropping that entry, and the error
    // names the field.
    Engine::AssetHandle handle = catalogue.LoadAsset("Scenes");
    EXPECT_FALSE(handle.IsValid());
    EXPECT_TRUE(host.GetLog().ContainsSubstring(Engine::LogLevel::Error, "_scene"));
}

TEST_F(SceneSettingsTest, LoadingTextsHaveTheirDefaults) {
    SettingsTests::WriteSettingsContent(host, {{"Texts", "Tundralis.SceneLoadingTextsSettings", "{}"},
                                               {"Texts2", "Tundralis.SceneLoadingTextsSettings",
                                                R"({"_textChangeInterval": 1.5, "_loadingTexts": ["a", "b"]})"}});
    // An empty document is valid: the interval falls back to 3 seconds' worth of value, 3.0, and
    // the list of texts stays empty.
    auto* defaults = Load<Tundralis::SceneLoadingTextsSettings>("Texts");
    ASSERT_NE(defaults, nullptr);
    EXPECT_FLOAT_EQ(defaults->TextChangeInterval(), 3.0f);
    EXPECT_TRUE(defaults->LoadingTexts().empty());
    auto* authored = Load<Tundralis::SceneLoadingTextsSettings>("Texts2");
    EXPECT_FLOAT_EQ(authored->TextChangeInterval(), 1.5f);
    EXPECT_EQ(authored->LoadingTexts(), (std::vector<std::string>{"a", "b"}));
}

// Adds a tint asset with two entries for E3_TheBase, of which the first, (0.25, 0.5, 0.75, 1), has
// to win over the red one. The local settings refer to that asset by its address, "Tints", so
// loading "Local" has to resolve the reference as well.
class SceneTintTest : public SceneSettingsTest {
protected:
    SceneTintTest() {
        SettingsTests::WriteSettingsContent(
            host, {{"Tints", "Tundralis.GlobalTintSettings", R"({"_tints": [
                      {"_scene": "E3_TheBase", "_color": [0.25, 0.5, 0.75, 1]},
                      {"_scene": "E3_TheBase", "_color": [1, 0, 0, 1]}]})"},
                   {"Local", "Tundralis.LocalSettingsCollection", R"({"GlobalTint": "Tints"})"}});
        local = Load<Tundralis::LocalSettingsCollection>("Local");
        host.GetRuntime().CreateScene("PersistentScene");
    }

    // Has to run before the graphics model is built, since the tests read the shader state
    // straight after its constructor, without stepping a frame.
    void Activate(const std::string& name) {
        Engine::Runtime& runtime = host.GetRuntime();
        runtime.SetActiveScene(&runtime.CreateScene(name));
    }

    // Filled by the constructor; the first tint test asserts that it and its tint reference were
    // found.
    Tundralis::LocalSettingsCollection* local = nullptr;
};

TEST_F(SceneTintTest, SceneWithATintSwitchesTheKeywordOnAndSetsItsColour) {
    ASSERT_NE(local, nullptr);
    ASSERT_NE(local->GlobalTint(), nullptr);
    Tundralis::SettingsModel settings(*local);
    Tundralis::ScenesModel scenes(nullptr);
    Activate("E3_TheBase");
    Tundralis::SceneGraphicsModel graphics(settings, scenes);
    EXPECT_TRUE(Engine::Shader::IsKeywordEnabled("_USE_GLOBAL_TINT"));
    EXPECT_EQ(Engine::Shader::GetGlobalColor("_GLOBAL_TINT"), Engine::Color(0.25f, 0.5f, 0.75f, 1.0f));
    // The model's property id has to be the one the shader gives for the name, or a colour set by
    // id and one read by name would be two different properties.
    EXPECT_EQ(Engine::Shader::PropertyToID("_GLOBAL_TINT"), Tundralis::SceneGraphicsModel::GlobalTint());
}

TEST_F(SceneTintTest, SceneWithoutATintSwitchesTheKeywordOffAndKeepsTheColour) {
    Tundralis::SettingsModel settings(*local);
    Tundralis::ScenesModel scenes(nullptr);
    // Keyword and colour are set beforehand so that both outcomes can be seen: with the keyword
    // off from the start, a model that did nothing would pass, and the odd colour shows that
    // nothing was written over it.
    Engine::Shader::EnableKeyword("_USE_GLOBAL_TINT");
    Engine::Shader::SetGlobalColor("_GLOBAL_TINT", Engine::Color(0.1f, 0.2f, 0.3f, 0.4f));
    Activate("E4_TheCure");
    Tundralis::SceneGraphicsModel graphics(settings, scenes);
    EXPECT_FALSE(Engine::Shader::IsKeywordEnabled("_USE_GLOBAL_TINT"));
    EXPECT_EQ(Engine::Shader::GetGlobalColor("_GLOBAL_TINT"), Engine::Color(0.1f, 0.2f, 0.3f, 0.4f));
}

}  // namespace SceneSettingsTestsLocal
