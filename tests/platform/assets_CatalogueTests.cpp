/*
 * Writes catalogue documents as JSON text and checks what the catalogue makes of them. The first
 * half queries one fixed catalogue by label, address and GUID and compares the locations returned,
 * including their order. The second half damages a single entry or the whole document: a bad entry
 * is dropped with a logged error while its neighbours survive, and a bad document leaves an empty
 * but usable catalogue. Handles from queries and loads are released explicitly, and the loaded
 * count shows whether assets are let go.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/assets/TextAsset.h"
#include "tests/platform/assets_fixture.h"

namespace AssetTests {
namespace CatalogueTestsLocal {

// Keeps the handle's order instead of sorting, so a comparison with an expected list checks the
// order of the answer as well as its content.
std::vector<std::string> Addresses(const Engine::AssetHandle& handle) {
    std::vector<std::string> addresses;
    for (const auto& location : handle.Locations()) addresses.push_back(location.PrimaryKey);
    return addresses;
}

// The labels and extra arguments are pasted in as raw JSON, so labels must be a complete list and
// extra must begin with a comma. Entry("A", "[\"x\"]") gives an entry of type Text with the file
// texts/A.txt. Nothing is escaped, so an address must not contain quotes.
std::string Entry(const std::string& address, const std::string& labels, const std::string& type = "Text",
                  const std::string& extra = "") {
    return "{\"address\": \"" + address + "\", \"type\": \"" + type + "\", \"file\": \"texts/" + address +
           ".txt\", \"labels\": " + labels + extra + "}";
}

// ---- label queries -----------------------------------------------------------

class CatalogueQueryTest : public AssetFixture {
protected:
    // Many carries 41 labels, tag0 to tag39 and then x, which exercises an entry with far more
    // labels than its neighbours. D has no label and can be found only by its address or GUID, and
    // E lists x twice. The order written here, A to E, Many, Town, is the order queries must
    // answer in.
    void SetUp() override {
        AssetFixture::SetUp();
        std::string many = "[";
        for (int i = 0; i < 40; ++i) many += (i ? ", \"" : "\"") + std::string("tag") + std::to_string(i) + "\"";
        many += ", \"x\"]";
        WriteCatalogue(Entry("A", "[\"x\"]") + "," + Entry("B", "[\"x\", \"y\", \"z\"]") + "," +
                       Entry("C", "[\"y\"]") + "," + Entry("D", "[]", "Text", ", \"guid\": \"DDDD0000\"") + "," +
                       Entry("E", "[\"z\", \"x\", \"x\"]") + "," + Entry("Many", many) + "," +
                       "{\"address\": \"Town\", \"type\": \"Scene\", \"labels\": [\"x\", \"y\"]}");
    }
};

// One query and the addresses it must give. The expected list is in catalogue order, whatever the
// order of the keys.
struct QueryCase {
    std::vector<std::string> keys;
    Engine::MergeMode mode;
    std::vector<std::string> expected;
};

TEST_F(CatalogueQueryTest, AnswersEveryMatchingLocationOnceInCatalogueOrder) {
    using Engine::MergeMode;
    // Union takes entries that match at least one key, Intersection those that match them all. B
    // has both x and y but appears once in their union. A repeated key changes nothing, an unknown
    // key empties an intersection but not a union, and an intersection of no keys is empty rather
    // than everything. GUIDs match regardless of case, and "dddd0000" before "C" still answers C
    // first.
    const std::vector<QueryCase> cases = {
        {{"x"}, MergeMode::Union, {"A", "B", "E", "Many", "Town"}},
        {{"y"}, MergeMode::Union, {"B", "C", "Town"}},
        {{"x", "y"}, MergeMode::Union, {"A", "B", "C", "E", "Many", "Town"}},
        {{"y", "x", "y"}, MergeMode::Union, {"A", "B", "C", "E", "Many", "Town"}},
        {{"x", "y"}, MergeMode::Intersection, {"B", "Town"}},
        {{"x", "y", "z"}, MergeMode::Intersection, {"B"}},
        {{"x", "x"}, MergeMode::Intersection, {"A", "B", "E", "Many", "Town"}},
        {{"tag0"}, MergeMode::Union, {"Many"}},
        {{"tag39", "tag17"}, MergeMode::Intersection, {"Many"}},
        {{"x", "missing"}, MergeMode::Union, {"A", "B", "E", "Many", "Town"}},
        {{"x", "missing"}, MergeMode::Intersection, {}},
        {{"missing"}, MergeMode::Union, {}},
        {{}, MergeMode::Intersection, {}},
        // Addresses and GUIDs are keys too.
        {{"D"}, MergeMode::Union, {"D"}},
        {{"dddd0000", "C"}, MergeMode::Union, {"C", "D"}},
        {{"A", "x"}, MergeMode::Intersection, {"A"}},
    };
    for (const auto& test : cases) {
        std::string name;
        for (const auto& key : test.keys) name += key + " ";
        SCOPED_TRACE(name + (test.mode == MergeMode::Union ? "(union)" : "(intersection)"));
        Engine::AssetHandle handle = catalogue.LoadResourceLocations(test.keys, test.mode);
        // The handle is valid even when nothing matched; an empty answer is a result, not a
        // failure. The check after the loop confirms that unknown keys log no error either.
        ASSERT_TRUE(handle.IsValid());
        EXPECT_EQ(Addresses(handle), test.expected);
        handle.Release();
    }
    EXPECT_EQ(host.GetLog().Count(Engine::LogLevel::Error), 0u);
}

// Asks for every tag separately, so a label that gets lost at any position in the long list is
// named by its number in the failure.
TEST_F(CatalogueQueryTest, EachLabelOfAnEntryWithManyLabelsFindsIt) {
    for (int i = 0; i < 40; ++i) {
        Engine::AssetHandle handle = catalogue.LoadResourceLocations("tag" + std::to_string(i));
        EXPECT_EQ(Addresses(handle), std::vector<std::string>{"Many"}) << i;
    }
}

// Label y matches B, C and Town, so the scene is at index 2. Town's entry names no file; its
// scenes/Town.json is derived from the address. The two references point at the handle's
// locations, so they are read before Release, after which the list is empty.
TEST_F(CatalogueQueryTest, LocationsCarryTheirResourceTypeAndProvider) {
    Engine::AssetHandle handle = catalogue.LoadResourceLocations("y");
    ASSERT_EQ(handle.Locations().size(), 3u);
    const Engine::ResourceLocation& text = handle.Locations()[0];
    EXPECT_EQ(text.ResourceType, "Text");
    EXPECT_EQ(text.ProviderId, Engine::AssetCatalogue::kTextProvider);
    EXPECT_EQ(text.InternalId, "texts/B.txt");
    EXPECT_EQ(text.Labels, (std::vector<std::string>{"x", "y", "z"}));
    const Engine::ResourceLocation& scene = handle.Locations()[2];
    EXPECT_TRUE(scene.IsScene());
    EXPECT_EQ(scene.ResourceType, "Scene");
    EXPECT_EQ(scene.ProviderId, "Engine.SceneProvider");
    EXPECT_EQ(scene.InternalId, "scenes/Town.json");

    handle.Release();
    EXPECT_FALSE(handle.IsValid());
    EXPECT_TRUE(handle.Locations().empty());
}

// The first occurrence sets the position: "z", "x", "x" becomes z, x.
TEST_F(CatalogueQueryTest, ALabelWrittenTwiceOnAnEntryIsKeptOnce) {
    const Engine::ResourceLocation* location = catalogue.FindLocation("E");
    ASSERT_NE(location, nullptr);
    EXPECT_EQ(location->Labels, (std::vector<std::string>{"z", "x"}));
}

// The game's prewarm: a label's locations without scenes, loaded as one.
TEST_F(CatalogueQueryTest, LabelLocationsWithoutScenesLoadAsOne) {
    // Files are written for just the four text entries. Town also carries label x, but it is a
    // scene and gets filtered out below.
    for (const char* address : {"A", "B", "E", "Many"}) host.WriteContent(std::string("texts/") + address + ".txt", address);
    Engine::AssetHandle query = catalogue.LoadResourceLocations("x");
    std::vector<Engine::ResourceLocation> kept;
    for (const auto& location : query.Locations())
        if (!location.IsScene()) kept.push_back(location);
    // The filtered list is loaded through one handle, and the results come back in the order of
    // the list. The four assets belong to this handle, and releasing it together with the query
    // leaves nothing loaded.
    Engine::AssetHandle load = catalogue.LoadAssets(kept);
    ASSERT_TRUE(load.IsValid());
    std::vector<std::string> texts;
    for (auto* text : load.ResultsAs<Engine::TextAsset>()) texts.push_back(text->GetText());
    EXPECT_EQ(texts, (std::vector<std::string>{"A", "B", "E", "Many"}));
    EXPECT_EQ(load.Result(), nullptr);  // a list load has no single result
    EXPECT_EQ(catalogue.LoadedCount(), 4u);
    load.Release();
    query.Release();
    EXPECT_EQ(catalogue.LoadedCount(), 0u);
}

// ---- catalogue documents -----------------------------------------------------

class CatalogueFormatTest : public AssetFixture {};

// One damaged entry with the error it must cause. Where only the field is given, the wording after
// it is left open.
struct BadEntryCase {
    const char* name;
    std::string entry;
    std::string error;  // part of the logged line, after the file name
};

// Each case puts its damaged entry between two copies of Good, so the error must name entries[1],
// and loading must go on past it. The last copy repeats a used address and is dropped too, which
// leaves exactly one location.
TEST_F(CatalogueFormatTest, CatalogueLeavesOutBrokenEntriesAndKeepsTheRest) {
    const std::string good = "{\"address\": \"Good\", \"type\": \"Text\", \"file\": \"good.txt\"}";
    const std::vector<BadEntryCase> cases = {
        {"not an object", "5", "field 'entries[1]': expected an object"},
        {"no address", "{\"type\": \"Text\", \"file\": \"a.txt\"}", "field 'entries[1].address'"},
        {"empty address", "{\"address\": \"\", \"type\": \"Text\", \"file\": \"a.txt\"}", "field 'entries[1].address'"},
        {"address used twice", "{\"address\": \"Good\", \"type\": \"Text\", \"file\": \"a.txt\"}",
         "field 'entries[1].address': the address 'Good' is already in the catalogue"},
        {"no type", "{\"address\": \"X\", \"file\": \"a.txt\"}", "field 'entries[1].type'"},
        {"unknown type", "{\"address\": \"X\", \"type\": \"Tests.Assets.Nope\", \"file\": \"a.json\"}",
         "field 'entries[1].type': unknown type 'Tests.Assets.Nope'"},
        {"type of no settings asset", "{\"address\": \"X\", \"type\": \"Tests.Assets.NotSettings\", \"file\": \"a.json\"}",
         "field 'entries[1].type': type 'Tests.Assets.NotSettings' is not a settings asset"},
        {"no file", "{\"address\": \"X\", \"type\": \"Text\"}", "field 'entries[1].file'"},
        {"file outside content", "{\"address\": \"X\", \"type\": \"Text\", \"file\": \"../secret.txt\"}",
         "field 'entries[1].file': '../secret.txt' is not a path inside the content folder"},
        {"absolute file", "{\"address\": \"X\", \"type\": \"Text\", \"file\": \"/etc/passwd\"}", "field 'entries[1].file'"},
        {"labels not a list", "{\"address\": \"X\", \"type\": \"Text\", \"file\": \"a.txt\", \"labels\": \"x\"}",
         "field 'entries[1].labels'"},
        {"label not a string", "{\"address\": \"X\", \"type\": \"Text\", \"file\": \"a.txt\", \"labels\": [\"x\", 3]}",
         "field 'entries[1].labels'"},
        {"guid not a string", "{\"address\": \"X\", \"type\": \"Text\", \"file\": \"a.txt\", \"guid\": 12}",
         "field 'entries[1].guid'"},
        {"provider not a string", "{\"address\": \"X\", \"type\": \"Text\", \"file\": \"a.txt\", \"providerId\": []}",
         "field 'entries[1].providerId'"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        // A fresh host per case keeps the logs apart, so a message from an earlier case cannot
        // satisfy a later one. The catalogue is created after the files are written, and asking
        // for its locations is enough to make it read them.
        Tests::TestHost world;
        world.WriteContent("catalogue.json", "{\"entries\": [" + good + ", " + test.entry + ", " + good + "]}");
        world.WriteContent("good.txt", "kept");
        Engine::AssetCatalogue own(world.GetRuntime());
        ASSERT_EQ(own.Locations().size(), 1u);
        EXPECT_EQ(own.Locations()[0].PrimaryKey, "Good");
        EXPECT_TRUE(world.GetLog().ContainsSubstring(Engine::LogLevel::Error, "catalogue.json: " + test.error))
            << (world.GetLog().Entries().empty() ? "" : world.GetLog().Entries().front().message);
        EXPECT_TRUE(world.GetLog().ContainsSubstring(Engine::LogLevel::Error, "the entry is left out"));
        // The second "Good" is a duplicate; the broken entry must not be loadable.
        EXPECT_EQ(own.FindLocation("X"), nullptr);
        // Good must still load from its own file. In the case with the repeated address the second
        // entry points to a.txt, so reading "kept" shows that the first entry won.
        Engine::AssetHandle handle = own.LoadAsset("Good");
        ASSERT_TRUE(handle.IsValid());
        EXPECT_EQ(handle.ResultAs<Engine::TextAsset>()->GetText(), "kept");
        handle.Release();
    }
}

// GUIDs are compared without regard to case, so AB12 collides with ab12. The message quotes the
// lower-case form although the second entry wrote capitals, and a lookup in either case leads to
// the first entry.
TEST_F(CatalogueFormatTest, ASecondEntryWithAUsedGuidIsLeftOut) {
    WriteCatalogue("{\"address\": \"One\", \"type\": \"Text\", \"file\": \"one.txt\", \"guid\": \"ab12\"},"
                   "{\"address\": \"Two\", \"type\": \"Text\", \"file\": \"two.txt\", \"guid\": \"AB12\"}");
    EXPECT_EQ(catalogue.Locations().size(), 1u);
    EXPECT_TRUE(LoggedError("field 'entries[1].guid': the GUID 'ab12' is already in the catalogue"));
    EXPECT_EQ(catalogue.FindLocation("AB12")->PrimaryKey, "One");
}

// A whole document that cannot be used, with the part of the log line that says why.
struct BadDocumentCase {
    const char* name;
    std::string text;
    std::string error;
};

// Unlike a bad entry, a fault at the top level leaves nothing to keep. The rows fail at different
// stages: the text does not parse, it parses to a list instead of an object, or its entries are
// not an array. The catalogue still counts as initialised, and later calls give an invalid handle
// or an empty list instead of throwing.
TEST_F(CatalogueFormatTest, ABrokenCatalogueDocumentGivesAnEmptyCatalogue) {
    const std::vector<BadDocumentCase> cases = {
        {"syntax error", "{\"entries\": [", "catalogue.json: syntax error"},
        {"not an object", "[1, 2]", "catalogue.json: the catalogue must be an object"},
        {"entries not a list", "{\"entries\": {\"address\": \"A\"}}", "catalogue.json: field 'entries': expected an array"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        Tests::TestHost world;
        world.WriteContent("catalogue.json", test.text);
        Engine::AssetCatalogue own(world.GetRuntime());
        own.Initialize();
        EXPECT_TRUE(own.IsInitialized());
        EXPECT_TRUE(own.Locations().empty());
        EXPECT_TRUE(world.GetLog().ContainsSubstring(Engine::LogLevel::Error, test.error));
        EXPECT_FALSE(own.LoadAsset("A").IsValid());
        EXPECT_TRUE(own.LoadResourceLocations("A").Locations().empty());
    }
}

// The first call looks for the file and warns. The second must not try again, so the warning count
// stays at 1 after two calls.
TEST_F(CatalogueFormatTest, NoCatalogueFileWarnsOnceAndLoadsNothing) {
    EXPECT_TRUE(catalogue.Locations().empty());
    EXPECT_TRUE(catalogue.Locations().empty());
    EXPECT_EQ(host.GetLog().Count(Engine::LogLevel::Warning), 1u);
    EXPECT_TRUE(host.GetLog().ContainsSubstring(Engine::LogLevel::Warning, "catalogue.json: no asset catalogue"));
}

// An id written in the entry replaces the one derived from the type, which for a scene would be
// Engine.SceneProvider.
TEST_F(CatalogueFormatTest, AnAuthoredProviderIdIsKept) {
    WriteCatalogue("{\"address\": \"Town\", \"type\": \"Scene\", \"providerId\": \"Custom.SceneProvider\"},"
                   "{\"address\": \"Notes\", \"type\": \"Text\", \"file\": \"n.txt\", \"providerId\": \"\"}");
    EXPECT_EQ(catalogue.FindLocation("Town")->ProviderId, "Custom.SceneProvider");
    EXPECT_EQ(catalogue.FindLocation("Notes")->ProviderId, "Engine.TextProvider");
}

// The newest catalogue becomes the current one, and destroying it hands the role back to the one
// before. The inner block ends the second catalogue's life, after which the fixture's must be
// current again.
TEST_F(CatalogueFormatTest, CatalogueIsCurrentWhileItLives) {
    EXPECT_EQ(Engine::AssetCatalogue::TryCurrent(), &catalogue);
    {
        Engine::AssetCatalogue inner(host.GetRuntime());
        EXPECT_EQ(&Engine::AssetCatalogue::Current(), &inner);
    }
    EXPECT_EQ(&Engine::AssetCatalogue::Current(), &catalogue);
}

}  // namespace CatalogueTestsLocal
}  // namespace AssetTests
