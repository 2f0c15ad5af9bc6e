/*
 * Checks how tool effects are read from JSON and looked up by hand, boost state and skin. The
 * fixture writes the templates the effects name, Read parses a text into settings, and the tests
 * ask those settings for an effect by its template name.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/core/ContentError.h"
#include "platform/core/FieldReader.h"
#include "player/gathering/ToolVfxSettings.h"
#include "tests/support/TestHost.h"

namespace PlayerTests {
namespace ToolVfxSettingsTestsLocal {

using Tundralis::ItemId;
using namespace Tundralis::Gameplay;

// The flamethrower's effects: a default and one skin override when boosted.
const char* const FlameEffects = R"({
    "_toolType": "Flamethrower", "_shouldAutoDisableSecondary": true,
    "_primary": {
        "_regular": {"_defaultData": {"_template": "Flame", "_positionOffset": [0, 0.5, 0]}},
        "_boosted": {"_defaultData": {"_template": "Flame"},
                     "_skinOverrides": [{"_skinId": "IceAxe", "_data": {"_template": "BlueFlame"}}]}},
    "_secondary": {"_regular": {"_defaultData": {"_template": "Smoke"}}}})";

class ToolVfxSettingsTest : public ::testing::Test {
protected:
    ToolVfxSettingsTest() {
        for (const char* name : {"Flame", "BlueFlame", "Smoke"})
            host.WriteContent(std::string("templates/") + name + ".json", std::string(R"({"name": ")") + name + "\"}");
    }
    ToolVfxSettings Read(const char* text) {
        // The reader takes a pointer to this local document, which is gone once Read returns, so
        // the settings have to hold what they need themselves.
        const nlohmann::json fields = nlohmann::json::parse(text);
        return ToolVfxSettings::Read(Engine::FieldReader(&fields, nullptr, "Effects"));
    }
    Tests::TestHost host;
};

TEST_F(ToolVfxSettingsTest, AnEffectIsPickedByHandStateBoostAndSkin) {
    const ToolVfxSettings effects = Read(FlameEffects);
    EXPECT_EQ(effects.ToolType, Tundralis::GatheringToolType::Flamethrower);
    EXPECT_TRUE(effects.ShouldAutoDisableSecondary);
    // The first argument picks the primary or secondary effect, the second the boosted or regular
    // one, and the skin then picks an override if there is one.
    EXPECT_EQ(effects.Get(true, false, ItemId::Undefined).Name(), "Flame");
    EXPECT_EQ(effects.Get(true, false, ItemId::Undefined).PositionOffset, glm::vec3(0.0f, 0.5f, 0.0f));
    EXPECT_EQ(effects.Get(true, true, ItemId::IceAxe).Name(), "BlueFlame");
    EXPECT_EQ(effects.Get(true, true, ItemId::HockeyStick).Name(), "Flame");  // no override: the default
    EXPECT_EQ(effects.Get(false, false, ItemId::IceAxe).Name(), "Smoke");
    EXPECT_EQ(effects.Get(false, true, ItemId::Undefined).Name(), "");  // nothing authored
    // The copy must find its skin override on its own, not just the default.
    const ToolVfxSettings copy = effects;
    EXPECT_EQ(copy.Get(true, true, ItemId::IceAxe).Name(), "BlueFlame");
}

TEST_F(ToolVfxSettingsTest, ASkinListedTwiceFailsTheRead) {
    const nlohmann::json fields = nlohmann::json::parse(R"({"_skinOverrides": [
        {"_skinId": "IceAxe", "_data": {"_template": "Flame"}}, {"_skinId": "IceAxe", "_data": {"_template": "Smoke"}}]})");
    try {
        ToolVisualEffectSettings::Read(Engine::FieldReader(&fields, nullptr, "Effects"));
        // Reached if the read returns normally, which fails the test; the duplicate has to be
        // reported as a ContentError whose text names the skin, not settled by letting one entry
        // win.
        ADD_FAILURE() << "read";
    } catch (const Engine::ContentError& error) {
        EXPECT_NE(std::string(error.what()).find("skin IceAxe is listed twice"), std::string::npos) << error.what();
    }
}

}  // namespace ToolVfxSettingsTestsLocal
}  // namespace PlayerTests
