/*
 * Writes files below the host's resources folder and reads them back through the static resource
 * loader, which is given only a path relative to that folder. The tests fix how a path without
 * extension finds its file, which paths are refused and logged, and which files a folder load
 * picks up and in what order.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/assets/Resources.h"
#include "tests/support/TestHost.h"

namespace ResourcesTestsLocal {

class AssetResourcesTest : public ::testing::Test {
protected:
    Tests::TestHost host;
};

TEST_F(AssetResourcesTest, ATextResourceLoadsByItsPathWithoutExtension) {
    host.WriteContent("resources/Settings/CharacterSettings.json", R"({"speed": 4})");
    host.WriteContent("resources/Settings/AbilitiesSettings.txt", "plain");
    auto character = Engine::Resources::LoadText("Settings/CharacterSettings");
    auto abilities = Engine::Resources::LoadText("Settings/AbilitiesSettings");
    ASSERT_NE(character, nullptr);
    ASSERT_NE(abilities, nullptr);
    EXPECT_EQ(character->GetText(), R"({"speed": 4})");
    // The name is the last part of the path without its extension, not the whole path.
    EXPECT_EQ(character->GetName(), "CharacterSettings");
    EXPECT_EQ(abilities->GetText(), "plain");
    // Only a .txt file exists for the second path, so falling back from .json to .txt must not log
    // an error.
    EXPECT_EQ(host.GetLog().Count(Engine::LogLevel::Error), 0u);
}

TEST_F(AssetResourcesTest, JsonIsPreferredOverText) {
    host.WriteContent("resources/Both.json", "json");
    host.WriteContent("resources/Both.txt", "text");
    ASSERT_NE(Engine::Resources::LoadText("Both"), nullptr);
    EXPECT_EQ(Engine::Resources::LoadText("Both")->GetText(), "json");
}

TEST_F(AssetResourcesTest, AMissingOrOutsidePathIsLoggedByName) {
    // This file lies beside the resources folder, so "../secret" names something that exists. The
    // null result therefore comes from the path leaving the folder, not from a missing file.
    host.WriteContent("secret.txt", "outside");
    host.WriteContent("resources/Settings/Folder/Inner.txt", "x");
    for (const char* path : {"Settings/Nowhere", "../secret", "/etc/hostname", "", "Settings/Folder"}) {
        SCOPED_TRACE(path);
        // Clearing the log ties the expected line to the current path.
        host.GetLog().Clear();
        EXPECT_EQ(Engine::Resources::LoadText(path), nullptr);
        EXPECT_TRUE(host.GetLog().Contains(Engine::LogLevel::Error,
                                           "No built-in resource at '" + std::string(path) + "'"));
    }
}

TEST_F(AssetResourcesTest, AFolderLoadsAllItsTextsByFileName) {
    // The files are written out of order, with different extensions. Sorting by name puts
    // snapshot_02 before snapshot_10, hence "two" before "ten"; other extensions and nested
    // folders are left out.
    host.WriteContent("resources/Saves/snapshot_10.json", "ten");
    host.WriteContent("resources/Saves/snapshot_02.txt", "two");
    host.WriteContent("resources/Saves/readme.md", "skipped");
    host.WriteContent("resources/Saves/Nested/deep.json", "skipped");
    std::vector<std::string> texts;
    for (const auto& asset : Engine::Resources::LoadAllText("Saves")) texts.push_back(asset->GetText());
    EXPECT_EQ(texts, (std::vector<std::string>{"two", "ten"}));
    EXPECT_TRUE(Engine::Resources::LoadAllText("NoSuchFolder").empty());
    EXPECT_TRUE(Engine::Resources::LoadAllText("../").empty());
}

}  // namespace ResourcesTestsLocal
