// The include order of the libraries: a folder includes only lower layers,
// except the narrow headers of the subsystems above it.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/layers/LayerRules.h"
#include "tests/support/TestHost.h"

namespace LayerCheckTestsLocal {

namespace fs = std::filesystem;

fs::path SourceRoot() {
    const char* root = std::getenv("TUNDRALIS_SOURCE_DIR");
    return root != nullptr ? fs::path(root) : fs::current_path();
}

std::vector<std::string> Keys(const std::vector<Layers::UpwardInclude>& found) {
    std::vector<std::string> keys;
    for (const auto& include : found) keys.push_back(include.Key());
    return keys;
}

// A small tree: a low and a high library and a folder of interfaces only.
class LayerCheck : public ::testing::Test {
protected:
    void Write(const std::string& path, const std::string& text) {
        fs::create_directories((tree.Path() / path).parent_path());
        std::ofstream(tree.Path() / path) << text;
    }
    std::vector<std::string> Check() { return Keys(Layers::FindUpwardIncludes(tree.Path(), layers)); }

    Tests::TempFolder tree;
    const std::vector<Layers::Layer> layers{{"low", {"low/"}}, {"high", {"high/", "low/top/"}}, {"ifaces", {"ifaces/"}}};
};

TEST_F(LayerCheck, ADeliberateUpwardIncludeIsFoundWithItsLine) {
    Write("high/Root.h", "#pragma once\n");
    Write("high/Root.cpp", "#include \"high/Root.h\"\n");
    Write("low/Ground.cpp", "#include <vector>\n\n#include \"high/Root.h\"\n");
    const auto found = Layers::FindUpwardIncludes(tree.Path(), layers);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].Key(), "low/Ground.cpp -> high/Root.h");
    EXPECT_EQ(found[0].line, 3);
    EXPECT_EQ(found[0].fromLayer, "low");
    EXPECT_EQ(found[0].toLayer, "high");
}

TEST_F(LayerCheck, NarrowHeadersAndDownwardIncludesPass) {
    Write("high/IRootEvents.h", "#pragma once\n");
    Write("high/Root.cpp", "#include \"low/Ground.h\"\n");
    Write("ifaces/CrafterId.h", "#pragma once\n");
    Write("low/Ground.h", "#pragma once\n#include \"high/IRootEvents.h\"\n#include \"ifaces/CrafterId.h\"\n");
    EXPECT_TRUE(Check().empty());
}

TEST_F(LayerCheck, TheLongestPrefixPlacesASubfolderInItsOwnLayer) {
    Write("low/Ground.h", "#pragma once\n");
    Write("low/top/State.cpp", "#include \"low/Ground.h\"\n");
    Write("low/Other.cpp", "#include \"low/top/State.h\"\n");
    Write("high/Some.cpp", "");
    EXPECT_EQ(Check(), std::vector<std::string>{"low/Other.cpp -> low/top/State.h"});
}

TEST_F(LayerCheck, AnInterfaceNameNeedsACapitalAfterTheI) {
    Write("high/Inventory.cpp", "");
    Write("high/Inventory.h", "#pragma once\n");
    Write("low/Uses.cpp", "#include \"high/Inventory.h\"\n");
    EXPECT_EQ(Check(), std::vector<std::string>{"low/Uses.cpp -> high/Inventory.h"});
}

std::vector<std::string> LinkKeys(const std::vector<Layers::UpwardLink>& found) {
    std::vector<std::string> keys;
    for (const auto& link : found) keys.push_back(link.Key());
    return keys;
}

TEST_F(LayerCheck, ALibraryLinkingAHigherLayerIsFound) {
    Write("low/CMakeLists.txt", "tundralis_library(low DEPS platform::core\n                  high ifaces)\n");
    Write("high/CMakeLists.txt", "tundralis_library(high DEPS low Threads::Threads)\n");
    EXPECT_EQ(LinkKeys(Layers::FindUpwardLinks(tree.Path(), layers)),
              (std::vector<std::string>{"low -> high", "low -> ifaces"}));
}

TEST_F(LayerCheck, DownwardLinksAndPackagesPass) {
    Write("low/CMakeLists.txt", "# the ground\ntundralis_library(low DEPS nlohmann_json::nlohmann_json)\n");
    Write("high/CMakeLists.txt", "if(TARGET low)\n  tundralis_library(high DEPS low)\nendif()\n");
    EXPECT_TRUE(Layers::FindUpwardLinks(tree.Path(), layers).empty());
}

// The libraries link down the layers only: no two resolve each other.
TEST(GameLayers, NoLibraryLinksAHigherLayer) {
    const fs::path root = SourceRoot();
    ASSERT_TRUE(fs::is_regular_file(root / "spine/CMakeLists.txt")) << root;
    EXPECT_EQ(LinkKeys(Layers::FindUpwardLinks(root, Layers::GameLayers())), std::vector<std::string>{});
}

// The game's tree: no upward include beyond the known list, and no entry of
// the list that is no longer one.
TEST(GameLayers, NoUpwardIncludeBeyondTheKnownList) {
    const fs::path root = SourceRoot();
    ASSERT_TRUE(fs::is_directory(root / "platform")) << root;
    const std::vector<std::string> found = Keys(Layers::FindUpwardIncludes(root, Layers::GameLayers()));
    const std::vector<std::string> known = Layers::ReadKnownList(root / "tests/layers/KnownUpwardIncludes.txt");
    const std::set<std::string> knownSet(known.begin(), known.end());
    const std::set<std::string> foundSet(found.begin(), found.end());
    std::vector<std::string> unexpected, stale;
    for (const std::string& key : found)
        if (!knownSet.count(key)) unexpected.push_back(key);
    for (const std::string& key : known)
        if (!foundSet.count(key)) stale.push_back(key);
    EXPECT_TRUE(unexpected.empty()) << "includes that point up the layers:\n" << ::testing::PrintToString(unexpected);
    EXPECT_TRUE(stale.empty()) << "known entries that are mended, drop them:\n" << ::testing::PrintToString(stale);
}

// A test program's files compile together in batches, so each keeps its
// fakes and fixtures in a namespace named after the file, never in an
// anonymous one: two files' helpers of one name must never meet.
TEST(TestFiles, KeepTheirLocalsInANamespaceNamedAfterTheFile) {
    const fs::path root = SourceRoot();
    ASSERT_TRUE(fs::is_directory(root / "tests/layers")) << root;
    const std::regex anonymous(R"(^\s*namespace\s*\{)");
    std::vector<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(root / "tests")) {
        if (!entry.is_regular_file() || entry.path().extension() != ".cpp") continue;
        const std::string file = fs::relative(entry.path(), root).generic_string();
        if (file.rfind("tests/support/", 0) == 0) continue;  // a library of its own
        std::ifstream in(entry.path());
        std::string line;
        for (int number = 1; std::getline(in, line); ++number)
            if (std::regex_search(line, anonymous)) found.push_back(file + ":" + std::to_string(number));
    }
    EXPECT_TRUE(found.empty()) << "anonymous namespaces in test files (name them after the file, <File>Local):\n"
                               << ::testing::PrintToString(found);
}

}  // namespace LayerCheckTestsLocal
