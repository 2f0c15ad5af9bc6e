/*
 * Runs asset loads as tasks and checks when they finish, how they fail and what stays loaded
 * afterwards. A started task makes its progress while the host steps frames, so tests start it,
 * step, and then read Result(), which either returns a handle or throws the stored error. Handles
 * hold references on catalogue assets, and the counts have to return to zero once the handles are
 * released. A coroutine that loads whole label groups shows several such loads awaited in a row.
 */
#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/assets/AssetLoadError.h"
#include "platform/assets/Resources.h"
#include "platform/assets/TextAsset.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"
#include "tests/platform/assets_fixture.h"

namespace AssetTests {
namespace AsyncTestsLocal {

class AssetAsyncTest : public AssetFixture {
protected:
    // The base set-up runs first, as the catalogue is written through what it prepares. Legacy is
    // typed as Text and is told apart from the other texts only by its provider id, whose
    // upper-case part makes a case-sensitive filter miss it. Its file is not written here, so
    // loading it by mistake would not go unnoticed.
    void SetUp() override {
        AssetFixture::SetUp();
        WriteCatalogue(R"(
          {"address": "Camera", "type": "Tests.Assets.CameraSettings", "file": "settings/Camera.json",
           "labels": ["Preload", "Cameras"]},
          {"address": "Audio", "type": "Tests.Assets.AudioSettings", "file": "settings/Audio.json", "labels": ["Preload"]},
          {"address": "Intro", "type": "Text", "file": "texts/Intro.txt", "labels": ["Texts", "Preload"]},
          {"address": "Town", "type": "Scene", "labels": ["Preload"]},
          {"address": "Legacy", "type": "Text", "file": "texts/Legacy.txt", "labels": ["Preload"],
           "providerId": "Old.SCENEPROVIDER.Bundle"}
        )");
        WriteSettings("settings/Camera.json", "Tests.Assets.CameraSettings", R"({"distance": 2})");
        WriteSettings("settings/Audio.json", "Tests.Assets.AudioSettings", R"({"volume": 1})");
        host.WriteContent("texts/Intro.txt", "intro");
    }

    // The frame limit turns a task that hangs into a failure instead of an endless loop. Some
    // tests pass a task they have already started, so Start has to accept a second call. A failed
    // ASSERT leaves just this helper; the calling test carries on.
    template <typename T>
    void RunUntilDone(Engine::Task<T>& task, int frames = 3) {
        task.Start();
        for (int i = 0; i < frames && !task.IsCompleted(); ++i) host.StepFrames(1);
        ASSERT_TRUE(task.IsCompleted());
    }

    // Returns the message of the AssetLoadError that Result() throws. The fixed text at the end
    // stands for a result without an error, and another exception type passes through and fails
    // the test.
    template <typename T>
    std::string FailureOf(Engine::Task<T>& task) {
        try {
            task.Result();
        } catch (const Engine::AssetLoadError& error) {
            return error.what();
        }
        return "no AssetLoadError";
    }
};

// Start alone must not load anything; the work happens in the next frame. After the release, the
// live count of 0 shows that the settings object itself is gone, not just its catalogue entry.
TEST_F(AssetAsyncTest, ALoadFinishesOnTheNextFrame) {
    Engine::Task<Engine::AssetHandle> task = catalogue.LoadAssetAsync("Camera");
    task.Start();
    EXPECT_FALSE(task.IsCompleted());
    EXPECT_FALSE(catalogue.IsLoaded("Camera"));
    host.StepFrames(1);
    ASSERT_TRUE(task.IsCompleted());
    Engine::AssetHandle handle = task.Result();
    ASSERT_NE(handle.ResultAs<CameraSettings>(), nullptr);
    EXPECT_FLOAT_EQ(handle.ResultAs<CameraSettings>()->distance, 2.0f);
    handle.Release();
    EXPECT_EQ(g_liveSettings, 0);
}

// Making the calls throws nothing; each error waits in its task until Result() is read. The list
// holds one good location and one unknown, and the whole load fails. The final count of 0 shows
// that neither Audio nor the wrongly typed Camera stays loaded.
TEST_F(AssetAsyncTest, FailuresFailTheTaskNamingWhatIsMissing) {
    Engine::Task<Engine::AssetHandle> missing = catalogue.LoadAssetAsync("Settings/Nowhere");
    Engine::Task<Engine::AssetHandle> mistyped = catalogue.LoadAssetAsync<AudioSettings>("Camera");
    Engine::ResourceLocation unknown;
    unknown.PrimaryKey = "Ghost";
    Engine::Task<Engine::AssetHandle> list = catalogue.LoadAssetsAsync({*catalogue.FindLocation("Audio"), unknown});
    Engine::Task<std::shared_ptr<Engine::TextAsset>> resource = Engine::Resources::LoadTextAsync("Settings/Missing");
    RunUntilDone(missing);
    RunUntilDone(mistyped);
    RunUntilDone(list);
    RunUntilDone(resource);
    EXPECT_TRUE(missing.IsFaulted());
    EXPECT_EQ(FailureOf(missing), "No asset with the address or GUID 'Settings/Nowhere' in the catalogue");
    EXPECT_EQ(FailureOf(mistyped), "Asset 'Camera' is not a Tests.Assets.AudioSettings");
    EXPECT_EQ(FailureOf(list), "No asset with the address or GUID 'Ghost' in the catalogue");
    EXPECT_EQ(FailureOf(resource), "No built-in resource at 'Settings/Missing'");
    EXPECT_EQ(catalogue.LoadedCount(), 0u);
}

// The game's prewarm: every label's locations but scenes, one load per label.
Engine::Task<std::vector<Engine::AssetHandle>> Prewarm(Engine::AssetCatalogue& catalogue,
                                                        std::vector<std::string> labels) {
    // The labels are a by-value parameter because the coroutine goes on after the call has
    // returned, when a reference to the caller's list would dangle. The catalogue is held by
    // reference and must outlive the task.
    co_await catalogue.InitializeAsync();
    std::vector<Engine::AssetHandle> handles;
    for (const auto& label : labels) {
        Engine::AssetHandle query = co_await catalogue.LoadResourceLocationsAsync(label);
        std::vector<Engine::ResourceLocation> kept;
        for (const auto& location : query.Locations()) {
            // Lower-cases a copy, leaving the location's own id as written. The lambda takes
            // unsigned char because tolower is undefined for negative char values.
            std::string provider = location.ProviderId;
            std::transform(provider.begin(), provider.end(), provider.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
            if (!location.IsScene() && provider.find("sceneprovider") == std::string::npos) kept.push_back(location);
        }
        // An asset load is awaited before the next label is queried, so the handles come out in
        // label order. The query can be released afterwards because kept holds copies of the
        // locations.
        handles.push_back(co_await catalogue.LoadAssetsAsync(kept));
        query.Release();
    }
    co_return handles;
}

// The coroutine awaits once to initialise and twice per label, seven times for three labels, so it
// gets 10 frames instead of the default 3. Camera is reached through Preload and Cameras, Intro
// through Preload and Texts, which gives each a count of 2. Releasing all the handles must bring
// both back to nothing.
TEST_F(AssetAsyncTest, LabelGroupsLoadThroughTasks) {
    Engine::Task<std::vector<Engine::AssetHandle>> task = Prewarm(catalogue, {"Preload", "Cameras", "Texts"});
    RunUntilDone(task, 10);
    std::vector<Engine::AssetHandle> handles = task.Result();
    ASSERT_EQ(handles.size(), 3u);
    ASSERT_EQ(handles[0].Results().size(), 3u);  // Camera, Audio, Intro; no scene, no legacy scene provider
    EXPECT_NE(dynamic_cast<Engine::TextAsset*>(handles[0].Results()[2]), nullptr);
    EXPECT_FALSE(catalogue.IsLoaded("Legacy"));
    EXPECT_EQ(catalogue.ReferenceCount("Camera"), 2);
    EXPECT_EQ(catalogue.ReferenceCount("Intro"), 2);
    for (auto& handle : handles) handle.Release();
    EXPECT_EQ(catalogue.LoadedCount(), 0u);
}

// The cancel falls between Start and the first frame, before the load has run. The task must end
// as cancelled, with nothing added to the catalogue.
TEST_F(AssetAsyncTest, ACancelledLoadLoadsNothing) {
    Engine::CancellationTokenSource source;
    Engine::Task<Engine::AssetHandle> task = catalogue.LoadAssetAsync("Camera", source.Token());
    task.Start();
    source.Cancel();
    RunUntilDone(task);
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_EQ(catalogue.LoadedCount(), 0u);
}

TEST_F(AssetAsyncTest, ALoadWhoseCatalogueWentFails) {
    // Declared outside the block so that it outlives the catalogue it was started on. No frame
    // runs before the catalogue is destroyed, so the load finds it gone and must report that
    // instead of touching it.
    Engine::Task<Engine::AssetHandle> task;
    {
        Engine::AssetCatalogue own(host.GetRuntime());
        task = own.LoadAssetAsync("Camera");
        task.Start();
    }
    RunUntilDone(task);
    EXPECT_EQ(FailureOf(task), "The asset catalogue was destroyed before the load ran");
}

TEST_F(AssetAsyncTest, ABuiltInTextLoadsThroughATask) {
    host.WriteContent("resources/Settings/CharacterSettings.json", "{}");
    Engine::Task<std::shared_ptr<Engine::TextAsset>> task = Engine::Resources::LoadTextAsync("Settings/CharacterSettings");
    RunUntilDone(task);
    ASSERT_NE(task.Result(), nullptr);
    EXPECT_EQ(task.Result()->GetText(), "{}");
}

}  // namespace AsyncTestsLocal
}  // namespace AssetTests
