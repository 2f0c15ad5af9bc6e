/*
 * Runs the unlock table for shop categories over good and bad configuration texts. A text goes
 * into the live remote configuration, a new shop section is built, and the task numbers are read
 * back from the table taken from that section. The cases tell apart a readable list without the
 * wanted category, which gives no number, from an unreadable text, which brings back the built-in
 * table.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/PellumoConfig.h"
#include "framework/RemoteGameConfig.h"
#include "hud/facade/ShopCategoriesUnlockSettings.h"
#include "platform/core/Log.h"
#include "spine/settings/remote/ShopRemoteSettings.h"

namespace HudTests {
namespace ShopCategoriesUnlockSettingsTestsLocal {

using Brask::RemoteGameConfig;
using Tundralis::ShopRemoteSettings;
using Tundralis::UI::ShopCategoriesUnlockSettings;

// Each test sets the one live configuration and puts it back.
class ShopCategoriesUnlock : public ::testing::Test {
protected:
    ShopCategoriesUnlock() : _saved(Config()) {}
    ~ShopCategoriesUnlock() override { Config() = _saved; }
    static RemoteGameConfig& Config() { return Brask::PellumoConfig::remoteConfig(); }

    // The table of a section built over `text` as the configured value.
    const ShopCategoriesUnlockSettings& TableOf(const std::string& text) {
        // The text must be in place before the section is constructed, since the section is built
        // from the live configuration. The fixture keeps the section alive after the return; the
        // next call replaces it, so fetch the table again for each text.
        Config().tasksToUnlockShopCategories = text;
        shop = std::make_unique<ShopRemoteSettings>();
        return ShopCategoriesUnlockSettings::Of(*shop);
    }

    std::unique_ptr<ShopRemoteSettings> shop;
    Engine::LogCapture log;

private:
    RemoteGameConfig _saved;
};

struct TableCase {
    const char* name;
    std::string text;
    std::optional<int> dailyDeals, chests, cpBoosters;
};

TEST_F(ShopCategoriesUnlock, ReadsTheConfiguredTableAndFallsBackToTheBuiltInOne) {
    // A default-constructed configuration supplies the built-in text, whatever the live one holds.
    const std::string builtIn = RemoteGameConfig().tasksToUnlockShopCategories;
    // One bad entry discards the whole list: the fraction case lists just Chests, yet DailyDeals
    // still answers 5. 4294967296 is 2^32, one more than 32 bits can hold.
    const std::vector<TableCase> cases = {
        {"built-in", builtIn, 5, 6, 7},
        {"configured",
         R"({"tasksToUnlockShopCategories":[{"category":"Chests","absoluteTaskNumber":12},)"
         R"({"category":"Gems","absoluteTaskNumber":1}]})",
         std::nullopt, 12, std::nullopt},
        {"first entry of a name counts",
         R"({"tasksToUnlockShopCategories":[{"category":"Chests","absoluteTaskNumber":3},)"
         R"({"category":"Chests","absoluteTaskNumber":9}]})",
         std::nullopt, 3, std::nullopt},
        {"empty list", R"({"tasksToUnlockShopCategories":[]})", std::nullopt, std::nullopt, std::nullopt},
        {"not JSON", "{tasks", 5, 6, 7},
        {"no list", R"({"categories":[]})", 5, 6, 7},
        {"list of another kind", R"({"tasksToUnlockShopCategories":{"Chests":1}})", 5, 6, 7},
        {"fraction", R"({"tasksToUnlockShopCategories":[{"category":"Chests","absoluteTaskNumber":2.5}]})", 5, 6, 7},
        {"number as text", R"({"tasksToUnlockShopCategories":[{"category":"Chests","absoluteTaskNumber":"2"}]})", 5, 6,
         7},
        {"too large", R"({"tasksToUnlockShopCategories":[{"category":"Chests","absoluteTaskNumber":4294967296}]})", 5, 6,
         7},
        {"missing name", R"({"tasksToUnlockShopCategories":[{"absoluteTaskNumber":2}]})", 5, 6, 7},
    };
    for (const TableCase& c : cases) {
        const ShopCategoriesUnlockSettings& table = TableOf(c.text);
        EXPECT_EQ(table.GetAbsoluteTaskNumber("DailyDeals"), c.dailyDeals) << c.name;
        EXPECT_EQ(table.GetAbsoluteTaskNumber("Chests"), c.chests) << c.name;
        EXPECT_EQ(table.GetAbsoluteTaskNumber("CPBoosters"), c.cpBoosters) << c.name;
        // Category names match by exact case, so this spelling finds nothing even in the built-in
        // table.
        EXPECT_EQ(table.GetAbsoluteTaskNumber("dailydeals"), std::nullopt) << c.name;
    }
}

}  // namespace ShopCategoriesUnlockSettingsTestsLocal
}  // namespace HudTests
