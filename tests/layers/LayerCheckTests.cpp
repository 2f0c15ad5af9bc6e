// The include order of the libraries: a folder includes only itself and the
// libraries below it, and no two libraries include each other by any path.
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

// The root is TUNDRALIS_SOURCE_DIR when it is set, otherwise the working directory. A wrong root
// would give the scanners no files, and the empty lists the tests below expect would then prove
// nothing, so each of them first asserts that a known file or folder is there.
fs::path SourceRoot() {
    const char* root = std::getenv("TUNDRALIS_SOURCE_DIR");
    return root != nullptr ? fs::path(root) : fs::current_path();
}

// Flattens findings to their keys and keeps their order, so one comparison checks number, content
// and order, and a failure prints the offending pairs.
std::vector<std::string> Keys(const std::vector<Layers::UpwardInclude>& found) {
    std::vector<std::string> keys;
    for (const auto& include : found) keys.push_back(include.Key());
    return keys;
}

// A small tree of three layers, lowest first.
class LayerCheck : public ::testing::Test {
protected:
    // The parent folders come first, because an ofstream can't create them. The temporary stream
    // closes at the end of its statement, so the text is on disk before a scan reads it. Writing a
    // path again replaces its text, which the cycle test uses to change the graph halfway.
    void Write(const std::string& path, const std::string& text) {
        fs::create_directories((tree.Path() / path).parent_path());
        std::ofstream(tree.Path() / path) << text;
    }
    std::vector<std::string> Check() { return Keys(Layers::FindUpwardIncludes(tree.Path(), layers)); }
    std::vector<std::string> Cycles() { return Layers::FindLayerCycles(tree.Path(), layers); }

    Tests::TempFolder tree;
    // The position is the rank: low 0, mid 1, high 2. high also holds low/top/, which lies inside
    // low's folder, so two prefixes match a path there and the longer one has to decide.
    const std::vector<Layers::Layer> layers{{"low", {"low/"}}, {"mid", {"mid/"}}, {"high", {"high/", "low/top/"}}};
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

// An interface or a value type of a higher layer is no exception: it moves
// down to the layer that calls it.
TEST_F(LayerCheck, InterfacesAndHeaderOnlyFoldersOfAHigherLayerAreUpwardIncludesToo) {
    Write("high/IRootEvents.h", "#pragma once\n");
    Write("mid/CrafterId.h", "#pragma once\n");
    Write("low/Ground.h", "#pragma once\n#include \"high/IRootEvents.h\"\n#include \"mid/CrafterId.h\"\n");
    // Both findings come from one file, so they are expected in the order of its lines.
    EXPECT_EQ(Check(), (std::vector<std::string>{"low/Ground.h -> high/IRootEvents.h", "low/Ground.h -> mid/CrafterId.h"}));
}

TEST_F(LayerCheck, DownwardAndOwnIncludesPass) {
    Write("low/Ground.h", "#pragma once\n");
    Write("low/Ground.cpp", "#include \"low/Ground.h\"\n#include <vector>\n");
    Write("mid/Middle.h", "#pragma once\n#include \"low/Ground.h\"\n");
    // other/Outside.h matches no prefix and gets layer -1, which is neither above high nor part of
    // the cycle graph.
    Write("high/Root.cpp", "#include \"mid/Middle.h\"\n#include \"low/Ground.h\"\n#include \"other/Outside.h\"\n");
    EXPECT_TRUE(Check().empty());
    EXPECT_TRUE(Cycles().empty());
}

TEST_F(LayerCheck, TheLongestPrefixPlacesASubfolderInItsOwnLayer) {
    Write("low/Ground.h", "#pragma once\n");
    // This file lies under both low/ and low/top/, yet ranks as high, so its include of
    // low/Ground.h points down and passes.
    Write("low/top/State.cpp", "#include \"low/Ground.h\"\n");
    // State.h is never written: an include is placed by its quoted text alone, here from rank 0 to
    // rank 2.
    Write("low/Other.cpp", "#include \"low/top/State.h\"\n");
    Write("high/Some.cpp", "");
    EXPECT_EQ(Check(), std::vector<std::string>{"low/Other.cpp -> low/top/State.h"});
}

TEST_F(LayerCheck, IncludeCyclesBetweenLayersAreNamedWhateverTheOrder) {
    // low includes mid, mid includes low and high, and high includes low. high gets back to mid
    // only through low, so this needs paths of more than one step to come out as a single group of
    // three.
    Write("low/A.h", "#include \"mid/B.h\"\n");
    Write("mid/B.h", "#include \"low/A.h\"\n#include \"high/C.h\"\n");
    Write("high/C.h", "#include \"low/A.h\"\n");
    EXPECT_EQ(Cycles(), std::vector<std::string>{"low, mid, high"});
    // high now includes mid, but nothing leads to high any more, so it drops out of the group and
    // low and mid remain.
    Write("mid/B.h", "#include \"low/A.h\"\n");
    Write("high/C.h", "#include \"mid/B.h\"\n");
    EXPECT_EQ(Cycles(), std::vector<std::string>{"low, mid"});
}

std::vector<std::string> LinkKeys(const std::vector<Layers::UpwardLink>& found) {
    std::vector<std::string> keys;
    for (const auto& link : found) keys.push_back(link.Key());
    return keys;
}

TEST_F(LayerCheck, ALibraryLinkingAHigherLayerIsFound) {
    // The dependencies run over a line break, which the scan must accept. platform::core is
    // skipped for its "::", and the other two come out in the order written, not in layer order.
    Write("low/CMakeLists.txt", "tundralis_library(low DEPS platform::core\n                  high mid)\n");
    Write("high/CMakeLists.txt", "tundralis_library(high DEPS low Threads::Threads)\n");
    EXPECT_EQ(LinkKeys(Layers::FindUpwardLinks(tree.Path(), layers)),
              (std::vector<std::string>{"low -> high", "low -> mid"}));
}

TEST_F(LayerCheck, DownwardLinksAndPackagesPass) {
    // Neither the comment line here nor the if() around the call in the next file matters, because
    // the call is looked for anywhere in the text.
    Write("low/CMakeLists.txt", "# the ground\ntundralis_library(low DEPS nlohmann_json::nlohmann_json)\n");
    Write("high/CMakeLists.txt", "if(TARGET low)\n  tundralis_library(high DEPS low)\nendif()\n");
    EXPECT_TRUE(Layers::FindUpwardLinks(tree.Path(), layers).empty());
}

TEST_F(LayerCheck, TheBuildOrderAndTheDocumentedLayersAreReadInTheirOrder) {
    Write("CMakeLists.txt",
          "set(TUNDRALIS_LIBRARIES low mid\n                        high)\nforeach(folder IN LISTS TUNDRALIS_LIBRARIES)\n"
          "  add_subdirectory(${folder})\nendforeach()\nadd_subdirectory(app)\n");
    // The foreach line names the same variable, but not right after "set(", so it is not taken for
    // the list. app is added by a call of its own and stays out of the result.
    EXPECT_EQ(Layers::ReadBuildOrder(tree.Path() / "CMakeLists.txt"), (std::vector<std::string>{"low", "mid", "high"}));
    // The indented line continues the entry above it and names no folder, while "mid/" counts
    // without any description. The fence that closes the first block ends the reading, so other/
    // is never reached.
    Write("docs/A.md", "# A\n\n## Layers\n\ntext\n\n```\nlow/   the ground\n       more of it\nmid/\nhigh/  top\n```\n\n"
                       "```\nother/\n```\n");
    EXPECT_EQ(Layers::ReadDocumentedLayers(tree.Path() / "docs/A.md"), (std::vector<std::string>{"low", "mid", "high"}));
}

std::vector<std::string> LayerNames() {
    std::vector<std::string> names;
    for (const Layers::Layer& layer : Layers::GameLayers()) names.push_back(layer.name);
    return names;
}

// The layers are the libraries in the order the build adds them, as the
// architecture lists them; every library folder is one of them.
TEST(GameLayers, AreTheBuildOrderAndTheDocumentedOrder) {
    const fs::path root = SourceRoot();
    ASSERT_TRUE(fs::is_regular_file(root / "CMakeLists.txt")) << root;
    const std::vector<std::string> names = LayerNames();
    const std::set<std::string> known(names.begin(), names.end());
    std::vector<std::string> built = Layers::ReadBuildOrder(root / "CMakeLists.txt");
    built.push_back("app");  // the host, added after every library
    EXPECT_EQ(built, names);
    EXPECT_EQ(Layers::ReadDocumentedLayers(root / "docs/ARCHITECTURE.md"), names);
    std::vector<std::string> unlayered;
    for (const auto& entry : fs::directory_iterator(root)) {
        // An entry without a CMakeLists.txt, a plain file included, leaves the stream unopened and
        // the text empty, so the search below passes it over.
        std::ifstream in(entry.path() / "CMakeLists.txt");
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::string folder = entry.path().filename().string();
        if (text.find("tundralis_library(") != std::string::npos && !known.count(folder)) unlayered.push_back(folder);
    }
    EXPECT_TRUE(unlayered.empty()) << "library folders missing from the layers: " << ::testing::PrintToString(unlayered);
}

// The libraries link down the layers only: no two resolve each other.
TEST(GameLayers, NoLibraryLinksAHigherLayer) {
    const fs::path root = SourceRoot();
    ASSERT_TRUE(fs::is_regular_file(root / "spine/CMakeLists.txt")) << root;
    EXPECT_EQ(LinkKeys(Layers::FindUpwardLinks(root, Layers::GameLayers())), std::vector<std::string>{});
}

// Every include of a library names its own folder or a lower library.
TEST(GameLayers, NoIncludePointsUpTheOrder) {
    const fs::path root = SourceRoot();
    ASSERT_TRUE(fs::is_directory(root / "platform")) << root;
    EXPECT_EQ(Keys(Layers::FindUpwardIncludes(root, Layers::GameLayers())), std::vector<std::string>{});
}

// A cycle needs at least one upward include, so it fails the test above as well, but here the
// message names the whole group of layers. An upward include with no way back fails only the test
// above.
TEST(GameLayers, NoIncludeCycleBetweenLibraries) {
    const fs::path root = SourceRoot();
    ASSERT_TRUE(fs::is_directory(root / "platform")) << root;
    EXPECT_EQ(Layers::FindLayerCycles(root, Layers::GameLayers()), std::vector<std::string>{});
}

// A test program's files compile together in batches, so each keeps its
// fakes and fixtures in a namespace named after the file, never in an
// anonymous one: two files' helpers of one name must never meet.
TEST(TestFiles, KeepTheirLocalsInANamespaceNamedAfterTheFile) {
    const fs::path root = SourceRoot();
    ASSERT_TRUE(fs::is_directory(root / "tests/layers")) << root;
    // Matches when nothing but white space stands before the keyword and between it and the brace.
    // A named namespace doesn't match, and neither does this line, which begins with another word
    // although it holds the pattern.
    const std::regex anonymous(R"(^\s*namespace\s*\{)");
    std::vector<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(root / "tests")) {
        if (!entry.is_regular_file() || entry.path().extension() != ".cpp") continue;
        // Forward slashes on every platform, as the prefix test on the next line needs them.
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
