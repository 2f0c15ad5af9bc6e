/*
 * Checks the static table of layer names in both directions, and how the "layer" value in a scene
 * document becomes a number. The fixture fills the table before each test and empties it
 * afterwards, so the scene tests resolve names against the same four entries.
 */
#include <string>

#include <gtest/gtest.h>

#include "platform/core/ContentError.h"
#include "platform/core/GameObject.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Scene.h"
#include "tests/support/TestHost.h"

namespace LayerMaskTestsLocal {

class LayerMaskTest : public ::testing::Test {
protected:
    LayerMaskTest() { Engine::LayerMask::Set({{"Default", 0}, {"Destructible", 9}, {"Water", 4}, {"Destructible", 12}}); }
    ~LayerMaskTest() override { Engine::LayerMask::Set({}); }
    Tests::TestHost host;
};

TEST_F(LayerMaskTest, NamesFindTheirLayersAndTheFirstOfATwiceListedNameWins) {
    EXPECT_EQ(Engine::LayerMask::NameToLayer("Destructible"), 9);
    EXPECT_EQ(Engine::LayerMask::NameToLayer("destructible"), -1) << "letter case counts";
    EXPECT_EQ(Engine::LayerMask::NameToLayer(""), -1);
    // Number 12 came only with the losing duplicate, so it reads as unnamed, just like 40, which
    // was not listed.
    EXPECT_EQ(Engine::LayerMask::LayerToName(12), "");
    EXPECT_EQ(Engine::LayerMask::LayerToName(4), "Water");
    EXPECT_EQ(Engine::LayerMask::LayerToName(40), "");
    // "Lava" is not in the table and adds no bit, so the mask is 512 + 16 = 528.
    EXPECT_EQ(Engine::LayerMask::GetMask({"Destructible", "Water", "Lava"}), (1 << 9) | (1 << 4));
}

TEST_F(LayerMaskTest, SceneObjectsNameTheirLayerOrGiveItsNumber) {
    // Rock gives no layer and ends up on 0.
    host.WriteContent("scenes/Forest.json", R"({"objects": [
        {"name": "Tree", "layer": "Destructible"}, {"name": "Pond", "layer": 4}, {"name": "Rock"}]})");
    Engine::Scene& scene = host.GetRuntime().LoadScene("Forest");
    EXPECT_EQ(scene.FindByPath("Tree")->GetLayer(), 9);
    EXPECT_EQ(scene.FindByPath("Pond")->GetLayer(), 4);
    EXPECT_EQ(scene.FindByPath("Rock")->GetLayer(), 0);
}

TEST_F(LayerMaskTest, AnUnknownLayerNameFailsTheReadNamingTheObject) {
    // A name that resolves to nothing must stop the load instead of putting Tree on layer 0.
    host.WriteContent("scenes/Forest.json", R"({"objects": [{"name": "Tree", "layer": "Lava"}]})");
    try {
        host.GetRuntime().LoadScene("Forest");
        FAIL() << "expected a content error";
    } catch (const Engine::ContentError& error) {
        EXPECT_NE(std::string(error.what()).find("Tree"), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find("unknown layer name 'Lava'"), std::string::npos) << error.what();
    }
}

}  // namespace LayerMaskTestsLocal
