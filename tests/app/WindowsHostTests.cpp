// The windows a player opens from the HUD, under the host on
// tests/content/windows, each script on a fresh data folder.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "framework/PellumoConfig.h"
#include "framework/RemoteGameConfig.h"
#include "tests/app/ContentMirror.h"
#include "tests/app/HostRunFixture.h"
#include "tests/support/ShippedContent.h"

namespace WindowsHostTestsLocal {

namespace fs = std::filesystem;

class WindowsHost : public HostTests::HostRunFixture {
protected:
    WindowsHost() : _savedConfig(Brask::PellumoConfig::remoteConfig()) {}
    // The run leaves the folder's configuration in the process: later runs must not start at its gates.
    ~WindowsHost() override { Brask::PellumoConfig::remoteConfig() = _savedConfig; }

    static fs::path WindowsContent() {
        return Tests::ShippedContentDir().parent_path() / "tests" / "content" / "windows";
    }
    fs::path Mirror() const {
        const fs::path mirror = folder.Path() / "windows";
        if (!fs::exists(mirror)) HostTests::MirrorContent(WindowsContent(), Tests::ShippedContentDir(), mirror);
        return mirror;
    }
    Outcome RunScript(const std::string& script, double seconds, std::vector<std::string> report) const {
        auto options = Options();
        options.contentDir = Mirror().string();
        options.inputFile = (WindowsContent() / "input" / script).string();
        options.frames.reset();
        options.seconds = seconds;
        options.report = std::move(report);
        options.logLevel = Engine::LogLevel::Error;
        return Run(options);
    }
    std::string Saved(const std::string& key) const {
        std::ifstream in(fs::path(DataDir()) / "Save" / "CombinedSave.txt");
        std::stringstream text;
        text << in.rdbuf();
        const nlohmann::json save = nlohmann::json::parse(text.str());
        for (const nlohmann::json& entry : save["_serializedData"])
            if (entry["_k"] == key) return entry["_v"].get<std::string>();
        return {};
    }

private:
    Brask::RemoteGameConfig _savedConfig;
};

TEST_F(WindowsHost, TheSettingsWindowSwitchesTheMusicOffAndBackAndTheUnitToFahrenheit) {
    const Outcome outcome = RunScript("settings.json", 22, {"music volume", "ui shown", "ui hidden"});
    ASSERT_EQ(outcome.code, Tundralis::Host::kExitOk) << outcome.errors;
    const std::string& printed = outcome.printed;
    const size_t shown = printed.find("ui shown: SettingsWindow\n");
    ASSERT_NE(shown, std::string::npos) << printed;
    const size_t off = printed.find("music volume: 0\n", shown);
    ASSERT_NE(off, std::string::npos) << printed;
    const size_t on = printed.find("music volume: 1\n", off);
    ASSERT_NE(on, std::string::npos) << printed;
    EXPECT_NE(printed.find("ui hidden: SettingsWindow\n", on), std::string::npos) << printed;
    EXPECT_EQ(Saved("IsMusicEnabled"), "True");
    EXPECT_EQ(Saved("Units"), "1") << "Fahrenheit";
}

// The folder's built-in configuration shows the inventory from E1's
// gathering task on, grants a pistol before the rifle, which is worn, and the
// survivor snowbike skin before the base one, which is worn: the player opens
// the pistol's cell (the second equipment type's grid) and wears it, then a
// skin of the skins tab, the survivor skin's preview, wears it from there
// (the scene's bike takes its mesh) and opens the base skin's preview.
TEST_F(WindowsHost, TheInventoryEquipsThePistolFromItsCellAndASnowbikeSkinFromItsPreview) {
    const Outcome outcome = RunScript("inventory.json", 28, {"equipment", "ui shown", "input", "snowbike"});
    ASSERT_EQ(outcome.code, Tundralis::Host::kExitOk) << outcome.errors;
    const std::string& printed = outcome.printed;
    const size_t bike = printed.find("snowbike: bike Snowbike_Base\n");
    ASSERT_NE(bike, std::string::npos) << "the scene's bike wears the base skin: " << printed;
    const size_t inventory = printed.find("ui shown: InventoryWindow\n", bike);
    ASSERT_NE(inventory, std::string::npos) << printed;
    // Each in turn, after the one before.
    size_t at = inventory;
    for (const char* line : {"ui shown: EquipmentWindow\n", "equipment: EquipmentEquipped Handgun_block Gun\n",
                             "ui shown: SkinWindow\n", "ui shown: SnowbikeInventoryPreviewWindow\n",
                             "snowbike: preview shown Snowbike_Survivor\n",
                             "equipment: EquipmentEquipped SnowbikeSkin_Survivor SnowbikeSkin\n",
                             "snowbike: bike Snowbike_Survivor\n", "snowbike: preview hidden\n",
                             "snowbike: preview shown Snowbike_Base\n", "snowbike: preview hidden\n",
                             "ui shown: GameplayWindow\n"}) {
        const size_t found = printed.find(line, at);
        ASSERT_NE(found, std::string::npos) << line << " after offset " << at << ": " << printed;
        at = found + 1;
    }
    EXPECT_EQ(printed.find("(not an active object)"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("snowbike: bike Snowbike_Base\n", inventory), std::string::npos)
        << "the default skin is not put back on: " << printed;

    // Records "<id>,<guid>,<level>,<power>,<...>,<new>": the pistol's and the survivor skin's guids are worn.
    for (const char* key : {"EquipmentPrefix__650", "EquipmentPrefix__1051"}) {
        const std::string record = Saved(key);
        ASSERT_FALSE(record.empty()) << key;
        const size_t start = record.find(',') + 1;
        const std::string guid = record.substr(start, record.find(',', start) - start);
        EXPECT_NE(Saved("EquippedItems").find(guid), std::string::npos) << key;
    }
    for (const char* key :
         {"EquipmentPrefix__650", "EquipmentPrefix__652", "EquipmentPrefix__1050", "EquipmentPrefix__1051"}) {
        const std::string record = Saved(key);
        ASSERT_FALSE(record.empty()) << key;
        EXPECT_EQ(record.back(), '0') << record << " is left new";
    }
}

}  // namespace WindowsHostTestsLocal
