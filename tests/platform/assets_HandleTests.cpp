/*
 * Loads small settings documents through an asset catalogue and checks how long the assets live.
 * Loads of one address share one object, and the reference count tells how many loads still hold
 * it. The tests follow that count, the live object counter and the loaded state as handles are
 * copied, released or outlive their catalogue. Assets that refer to others are covered too: what a
 * load brings in must go when its last holder lets go, and a failed load must leave earlier
 * holders as they were.
 */
#include <string>
#include <unordered_set>
#include <vector>

#include <gtest/gtest.h>

#include "tests/platform/assets_fixture.h"

namespace AssetTests {
namespace HandleTestsLocal {

class AssetHandleTest : public AssetFixture {
protected:
    // The base SetUp runs first because it registers the classes named below and zeroes the live
    // object counter. The catalogue member already exists by then, so these entries reach it only
    // because it reads them later than its construction.
    void SetUp() override {
        AssetFixture::SetUp();
        WriteCatalogue(R"(
          {"address": "Camera", "type": "Tests.Assets.CameraSettings", "file": "settings/Camera.json"},
          {"address": "Audio", "type": "Tests.Assets.AudioSettings", "file": "settings/Audio.json"},
          {"address": "Collection", "type": "Tests.Assets.SettingsCollection", "file": "settings/Collection.json"},
          {"address": "Ping", "type": "Tests.Assets.LinkedSettings", "file": "settings/Ping.json"},
          {"address": "Pong", "type": "Tests.Assets.LinkedSettings", "file": "settings/Pong.json"},
          {"address": "Broken", "type": "Tests.Assets.CameraSettings", "file": "settings/Broken.json"},
          {"address": "BrokenCollection", "type": "Tests.Assets.SettingsCollection", "file": "settings/BrokenCollection.json"}
        )");
        WriteSettings("settings/Camera.json", "Tests.Assets.CameraSettings", R"({"distance": 7.5})");
        WriteSettings("settings/Audio.json", "Tests.Assets.AudioSettings", R"({"volume": 0.5})");
        WriteSettings("settings/Collection.json", "Tests.Assets.SettingsCollection", R"({"camera": "Camera"})");
        WriteSettings("settings/Ping.json", "Tests.Assets.LinkedSettings", R"({"other": "Pong"})");
        WriteSettings("settings/Pong.json", "Tests.Assets.LinkedSettings", R"({"other": "Ping"})");
        // The value is a string where CameraSettings reads a number, so this document parses as
        // JSON but fails while its fields are read. BrokenCollection lists it after a good
        // reference to Camera, which makes the failure strike partway through a load.
        WriteSettings("settings/Broken.json", "Tests.Assets.CameraSettings", R"({"distance": "far"})");
        WriteSettings("settings/BrokenCollection.json", "Tests.Assets.SettingsCollection",
                      R"({"camera": "Camera", "cameras": ["Broken"]})");
    }
};

TEST_F(AssetHandleTest, TheLastReleaseFreesTheAsset) {
    Engine::AssetHandle first = catalogue.LoadAsset("Camera");
    Engine::AssetHandle second = catalogue.LoadAsset("Camera");
    ASSERT_TRUE(first.IsValid());
    ASSERT_TRUE(second.IsValid());
    EXPECT_EQ(first.Result(), second.Result());  // one shared asset
    EXPECT_EQ(g_liveSettings, 1);
    EXPECT_EQ(catalogue.ReferenceCount("Camera"), 2);
    // The watch does not keep the asset alive: it still reports life after the first release and
    // reports death after the second, with no release of its own.
    Engine::Ref<CameraSettings> watch(first.ResultAs<CameraSettings>());

    // Releasing one handle empties that handle at once, although the asset stays loaded for the
    // other. The count goes from 2 to 1 here and the asset is freed only at 0.
    first.Release();
    EXPECT_FALSE(first.IsValid());
    EXPECT_EQ(first.Result(), nullptr);
    EXPECT_TRUE(catalogue.IsLoaded("Camera"));
    ASSERT_TRUE(watch.IsAlive());
    EXPECT_FLOAT_EQ(second.ResultAs<CameraSettings>()->distance, 7.5f);

    second.Release();
    EXPECT_FALSE(catalogue.IsLoaded("Camera"));
    EXPECT_FALSE(watch.IsAlive());
    EXPECT_EQ(g_liveSettings, 0);
}

TEST_F(AssetHandleTest, ReleasingTwiceOrThroughACopyReleasesOnce) {
    Engine::AssetHandle kept = catalogue.LoadAsset("Camera");
    Engine::AssetHandle handle = catalogue.LoadAsset("Camera");
    Engine::AssetHandle copy = handle;
    EXPECT_TRUE(copy == handle);
    copy.Release();
    EXPECT_FALSE(handle.IsValid());  // copies share one release
    // Three Release calls now fall on one load, so the count drops once, from 2 to 1. Were every
    // call counted, the asset would be freed under kept, which has its own load.
    handle.Release();
    copy.Release();
    EXPECT_EQ(catalogue.ReferenceCount("Camera"), 1);
    EXPECT_TRUE(kept.IsValid());
    ASSERT_NE(kept.ResultAs<CameraSettings>(), nullptr);

    // A default-constructed handle stands for no load. Callers may release it and read its results
    // without checking first.
    Engine::AssetHandle none;
    EXPECT_FALSE(none.IsValid());
    none.Release();
    EXPECT_TRUE(none.Results().empty());
    kept.Release();
    EXPECT_EQ(g_liveSettings, 0);
}

TEST_F(AssetHandleTest, HandlesWorkAsSetMembers) {
    Engine::AssetHandle a = catalogue.LoadAsset("Camera");
    Engine::AssetHandle b = catalogue.LoadAsset("Camera");
    std::unordered_set<Engine::AssetHandle> handles{a, b, a};
    EXPECT_EQ(handles.size(), 2u);  // two loads, even of one asset
    // Set elements are const, so the loop takes a copy of each handle. A copy shares its release
    // with the original, so two passes bring the count from 2 to 0.
    for (Engine::AssetHandle handle : handles) handle.Release();
    EXPECT_FALSE(catalogue.IsLoaded("Camera"));
}

TEST_F(AssetHandleTest, AFreedAssetLoadsAfreshFromItsFile) {
    Engine::AssetHandle handle = catalogue.LoadAsset("Camera");
    handle.Release();
    // The file changes only after the asset is freed. Reading 3 instead of 7.5 shows that nothing
    // of the first load was kept; with the first handle still held, the load would share the old
    // object.
    WriteSettings("settings/Camera.json", "Tests.Assets.CameraSettings", R"({"distance": 3})");
    Engine::AssetHandle again = catalogue.LoadAsset("Camera");
    EXPECT_FLOAT_EQ(again.ResultAs<CameraSettings>()->distance, 3.0f);
    again.Release();
}

TEST_F(AssetHandleTest, ReferencedAssetsStayAsLongAsTheAssetReferringToThem) {
    Engine::AssetHandle collection = catalogue.LoadAsset("Collection");
    ASSERT_TRUE(collection.IsValid());
    // This pointer is only good while the collection is loaded, so its last use comes before
    // collection.Release().
    auto* settings = collection.ResultAs<SettingsCollection>();
    ASSERT_NE(settings->camera, nullptr);
    EXPECT_FLOAT_EQ(settings->camera->distance, 7.5f);
    // No handle was asked for Camera, yet its count is 1: the load of Collection holds it. The
    // direct load below makes it 2, and releasing the collection brings it back to 1.
    EXPECT_EQ(catalogue.ReferenceCount("Camera"), 1);

    Engine::AssetHandle camera = catalogue.LoadAsset("Camera");
    EXPECT_EQ(camera.Result(), settings->camera);  // the same asset, not a copy
    EXPECT_EQ(catalogue.ReferenceCount("Camera"), 2);

    collection.Release();
    EXPECT_FALSE(catalogue.IsLoaded("Collection"));
    EXPECT_TRUE(catalogue.IsLoaded("Camera"));
    camera.Release();
    EXPECT_EQ(catalogue.LoadedCount(), 0u);
    EXPECT_EQ(g_liveSettings, 0);
}

TEST_F(AssetHandleTest, ALoadedAssetBringsItsReferencesToANewHandle) {
    Engine::AssetHandle first = catalogue.LoadAsset("Collection");
    Engine::AssetHandle second = catalogue.LoadAsset("Collection");
    // Each load of Collection also counts on Camera, even when Collection is already in memory. If
    // only the first load did, releasing first would free Camera while second still points to it.
    EXPECT_EQ(catalogue.ReferenceCount("Camera"), 2);
    first.Release();
    ASSERT_TRUE(catalogue.IsLoaded("Camera"));
    EXPECT_FLOAT_EQ(second.ResultAs<SettingsCollection>()->camera->distance, 7.5f);
    second.Release();
    EXPECT_EQ(catalogue.LoadedCount(), 0u);
}

// Ping and Pong point to each other. If each kept a count on the other, neither could reach zero,
// so this checks that one release of the handle frees both.
TEST_F(AssetHandleTest, AssetsReferringToEachOtherAreFreedTogether) {
    Engine::AssetHandle handle = catalogue.LoadAsset("Ping");
    ASSERT_TRUE(handle.IsValid());
    auto* ping = handle.ResultAs<LinkedSettings>();
    ASSERT_NE(ping->other, nullptr);
    EXPECT_EQ(ping->other->other, ping);
    EXPECT_EQ(g_liveSettings, 2);
    handle.Release();
    EXPECT_EQ(g_liveSettings, 0);
    EXPECT_EQ(catalogue.LoadedCount(), 0u);
}

TEST_F(AssetHandleTest, AFailedLoadLeavesNothingLoaded) {
    Engine::AssetHandle camera = catalogue.LoadAsset("Camera");
    // Camera is both held by the first handle and wanted by the failing collection. Whatever the
    // attempt took has to be given back: the count ends at 1, and the only settings object left
    // alive is Camera itself.
    Engine::AssetHandle broken = catalogue.LoadAsset("BrokenCollection");
    EXPECT_FALSE(broken.IsValid());
    EXPECT_TRUE(LoggedError("Failed to load asset 'BrokenCollection'"));
    EXPECT_TRUE(LoggedError("Broken.json: field 'fields.distance': expected a number"));
    EXPECT_FALSE(catalogue.IsLoaded("BrokenCollection"));
    EXPECT_FALSE(catalogue.IsLoaded("Broken"));
    EXPECT_EQ(catalogue.ReferenceCount("Camera"), 1);  // held before, untouched
    EXPECT_EQ(g_liveSettings, 1);
    camera.Release();
    EXPECT_EQ(g_liveSettings, 0);
}

TEST_F(AssetHandleTest, AListLoadIsAllOrNothing) {
    std::vector<Engine::ResourceLocation> locations = {*catalogue.FindLocation("Camera"),
                                                       *catalogue.FindLocation("Audio")};
    Engine::AssetHandle both = catalogue.LoadAssets(locations);
    ASSERT_TRUE(both.IsValid());
    ASSERT_EQ(both.Results().size(), 2u);
    // Results come in the order of the requested locations, so index 0 is Camera and index 1 is
    // Audio.
    EXPECT_NE(dynamic_cast<CameraSettings*>(both.Results()[0]), nullptr);
    EXPECT_NE(dynamic_cast<AudioSettings*>(both.Results()[1]), nullptr);

    // One bad entry fails the whole list. Camera and Audio stay at 1, the count held by the first
    // list, instead of being left at 2.
    locations.push_back(*catalogue.FindLocation("Broken"));
    Engine::AssetHandle failed = catalogue.LoadAssets(locations);
    EXPECT_FALSE(failed.IsValid());
    EXPECT_TRUE(LoggedError("Failed to load asset 'Broken'"));
    EXPECT_EQ(catalogue.ReferenceCount("Camera"), 1);
    EXPECT_EQ(catalogue.ReferenceCount("Audio"), 1);

    // A location built by hand can carry a key the catalogue does not have. It fails with the same
    // message as an unknown address, and the valid Camera beside it gains no count.
    Engine::ResourceLocation unknown;
    unknown.PrimaryKey = "Nowhere";
    Engine::AssetHandle missing = catalogue.LoadAssets({locations[0], unknown});
    EXPECT_FALSE(missing.IsValid());
    EXPECT_TRUE(LoggedError("No asset with the address or GUID 'Nowhere' in the catalogue"));
    EXPECT_EQ(catalogue.ReferenceCount("Camera"), 1);

    both.Release();
    EXPECT_EQ(catalogue.LoadedCount(), 0u);
}

TEST_F(AssetHandleTest, AHandleMayOutliveItsCatalogue) {
    Engine::AssetHandle handle;
    {
        // The inner scope destroys this catalogue while the handle outside still refers to its
        // load. Collection and Camera both go with it, and the handle must then give null and
        // accept a Release without reaching into the destroyed catalogue.
        Engine::AssetCatalogue own(host.GetRuntime());
        handle = own.LoadAsset("Collection");
        ASSERT_TRUE(handle.IsValid());
    }
    EXPECT_EQ(g_liveSettings, 0);  // the catalogue took its assets with it
    EXPECT_EQ(handle.Result(), nullptr);
    handle.Release();
    EXPECT_FALSE(handle.IsValid());
}

}  // namespace HandleTestsLocal
}  // namespace AssetTests
