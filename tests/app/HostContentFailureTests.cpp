// Content the game cannot run ends the run with exit 2 naming the file and
// the field, at the moment it is read, instead of a game that silently lacks
// a weapon's sound, its snow, its configuration or a completable task.
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/assets/AssetCatalogue.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/TypeRegistry.h"
#include "tests/app/HostRunFixture.h"
#include "tests/support/ShippedContent.h"

namespace HostContentFailureTestsLocal {

namespace fs = std::filesystem;

struct Damage {
    const char* name;
    // Damages the copy of the shipped content at `root`.
    std::function<void(const fs::path& root)> apply;
    // What the error says: the file and the field or the reason.
    std::vector<std::string> says;
};

void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteAll(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

class HostContentFailures : public HostTests::HostRunFixture, public ::testing::WithParamInterface<Damage> {
protected:
    fs::path Content() const { return folder.Path() / "content"; }
};

TEST_P(HostContentFailures, EndTheRunWithExitTwoNamingTheFileAndTheField) {
    fs::copy(Tests::ShippedContentDir(), Content(), fs::copy_options::recursive);
    GetParam().apply(Content());
    auto options = Options();
    options.contentDir = Content().string();
    options.frames.reset();
    options.seconds = Tests::IntroSeconds + 3;
    options.report = {"states"};
    const Outcome outcome = Run(options);
    EXPECT_EQ(outcome.code, Tundralis::Host::kExitBadContentOrOptions) << outcome.printed;
    for (const std::string& part : GetParam().says)
        EXPECT_NE(outcome.errors.find(part), std::string::npos) << part << "\n" << outcome.errors;
}

INSTANTIATE_TEST_SUITE_P(
    Shipped, HostContentFailures,
    ::testing::Values(
        Damage{"AFolderWhereASettingsFileShouldBe",
               [](const fs::path& root) {
                   fs::remove(root / "settings" / "SkinsSettings.json");
                   fs::create_directory(root / "settings" / "SkinsSettings.json");
               },
               {"settings/SkinsSettings.json: is a folder, not a file"}},
        Damage{"ATruncatedBuiltInSdkConfiguration",
               [](const fs::path& root) {
                   for (const fs::directory_entry& entry : fs::directory_iterator(root / "resources")) {
                       const std::string text = ReadAll(entry.path());
                       WriteAll(entry.path(), text.substr(0, text.size() / 2));
                   }
               },
               {"resources/GameConfig_", "not JSON (syntax error"}},
        Damage{"AnUnreadableSnowDataFile",
               [](const fs::path& root) {
                   const fs::path file = root / "data" / "Snow" / "E1_TheBeginning_snow.bytes";
                   const std::string bytes = ReadAll(file);
                   WriteAll(file, bytes.substr(0, bytes.size() - 1));
               },
               {"E1_TheBeginning.json", "_dataFile",
                "the snow data file 'data/Snow/E1_TheBeginning_snow.bytes' cannot be read: count "}},
        Damage{"ANegativeDropAmount",
               [](const fs::path& root) {
                   const fs::path file = root / "settings" / "EnemiesDropSettings.json";
                   nlohmann::json document = nlohmann::json::parse(ReadAll(file));
                   document["fields"]["_enemiesDropData"][0]["EnemiesDropData"][0]["fields"]["DropData"]["_amount"] = -4;
                   WriteAll(file, document.dump());
               },
               {"settings/EnemiesDropSettings.json", "DropData._amount", "expected an amount from 0 on, not -4"}}),
    [](const ::testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

// A saved story index past the story's end is named by its save key, not by
// the scene file it cannot lead to; one just past the last scene is a
// finished story and is not refused for its index.
class HostSavedStory : public HostTests::HostRunFixture {};

TEST_F(HostSavedStory, AStoryIndexPastItsEndNamesTheSaveKey) {
    auto options = Options();
    options.contentDir = Tests::ShippedContentDir().string();
    options.frames.reset();
    options.seconds = 2;
    ASSERT_EQ(Run(options).code, Tundralis::Host::kExitOk);
    const fs::path save = fs::path(DataDir()) / "Save" / "CombinedSave.txt";
    nlohmann::json document = nlohmann::json::parse(ReadAll(save));
    bool found = false;
    for (auto& pair : document["_serializedData"])
        if (pair["_k"] == "CurrentSceneIndex") {
            pair["_v"] = "99";
            found = true;
        }
    ASSERT_TRUE(found) << document.dump();
    WriteAll(save, document.dump());
    const Outcome outcome = Run(options);
    EXPECT_EQ(outcome.code, Tundralis::Host::kExitBadContentOrOptions);
    EXPECT_NE(outcome.errors.find("CombinedSave.txt: field 'CurrentSceneIndex': the story index 99 is past the "
                                  "story's end ("),
              std::string::npos)
        << outcome.errors;
    EXPECT_EQ(outcome.errors.find("GameCompletedScene.json"), std::string::npos) << outcome.errors;
}

// Loads its asset when the game asks for it, well into the run, as the
// rifle's view loads its shot's sound when the rifle first shows.
int g_framesRun = 0;

class LateAssetLoader : public Engine::Component {
public:
    ENGINE_CLASS(LateAssetLoader, Component)
    void Update() override {
        if (++g_framesRun == 5) loaded = Engine::AssetCatalogue::Current().LoadAsset("Audio/Sounds/Shot").IsValid();
    }
    static inline bool loaded = true;
};

class HostLateContentFailures : public HostTests::HostRunFixture {
protected:
    static void SetUpTestSuite() {
        Engine::TypeRegistry::Global().Register<LateAssetLoader>("HostTests.LateAssetLoader");
    }
    void SetUp() override {
        g_framesRun = 0;
        WriteGame(R"({"name": "Loader", "components": [{"$type": "HostTests.LateAssetLoader"}]})");
        Write("catalogue.json", R"({"entries": [{"address": "Audio/Sounds/Shot", "type": "Text",
                                                  "file": "audio/sounds/Shot.txt"}]})");
    }
};

TEST_F(HostLateContentFailures, ACatalogueEntryNamingAMissingFileEndsTheRunWhenItIsRead) {
    auto options = Options();
    options.frames = 1000;
    const Outcome outcome = Run(options);
    EXPECT_EQ(outcome.code, Tundralis::Host::kExitBadContentOrOptions);
    EXPECT_FALSE(LateAssetLoader::loaded);
    EXPECT_NE(outcome.errors.find("content error: "), std::string::npos) << outcome.errors;
    EXPECT_NE(outcome.errors.find("audio/sounds/Shot.txt: cannot open the file"), std::string::npos) << outcome.errors;
    EXPECT_EQ(g_framesRun, 5) << "the run ends after the frame that read it";

    // The file in place: the same run goes to its end.
    Write("audio/sounds/Shot.txt", "bang");
    g_framesRun = 0;
    EXPECT_EQ(Run(options).code, Tundralis::Host::kExitOk);
    EXPECT_TRUE(LateAssetLoader::loaded);
    EXPECT_EQ(g_framesRun, 1000);
}

}  // namespace HostContentFailureTestsLocal
