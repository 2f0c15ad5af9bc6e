/*
 * Checks how assets named by label are loaded at start-up, held by the game root and let go again.
 * A test first calls WriteCatalogue, which also loads the local settings, and then StartGame,
 * which passes those settings to the holder; the prewarm begins once a model is registered under
 * the settings model's class. The remaining tests call the label loading directly or follow an
 * AssetHandleTracker, which collects handles and releases them together. Reference counts and
 * IsLoaded on the catalogue show whether an asset is really held.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/assets/AssetCatalogue.h"
#include "platform/assets/TextAsset.h"
#include "platform/core/TypeRegistry.h"
#include "spine/root/AssetHandleTracker.h"
#include "spine/settings/LocalSettingsCollection.h"
#include "spine/settings/RegisterSettingsTypes.h"
#include "spine/settings/SettingsModel.h"
#include "tests/spine/root_Fixtures.h"

namespace RootTests {
namespace PrewarmTestsLocal {

using Tundralis::CreatedModel;
using Tundralis::Game;
using Tundralis::GameStateType;
using Tundralis::PersistentModelStep;

// A catalogue with text assets under labels a and b, a scene and a
// scene-provided entry under a, and the local settings naming the labels.
class Prewarm : public RootFixture {
protected:
    // Takes the label list as JSON text, which is pasted unchanged into the settings file, so it
    // has to be a valid array.
    void WriteCatalogue(const std::string& groupsKeys) {
        // The types come first: the settings file names its class in "$type", which is looked up
        // when the asset is loaded below.
        Tundralis::RegisterSettingsTypes(Engine::TypeRegistry::Global());
        host.WriteContent("catalogue.json", R"({"entries": [
            {"address": "Settings/Local", "type": "Tundralis.LocalSettingsCollection", "file": "settings/Local.json"},
            {"address": "A1", "type": "Text", "file": "texts/A1.txt", "labels": ["a"]},
            {"address": "SceneA", "type": "Scene", "labels": ["a"]},
            {"address": "A2", "type": "Text", "file": "texts/A2.txt", "labels": ["a"]},
            {"address": "A3", "type": "Text", "file": "texts/A3.txt", "labels": ["a"], "providerId": "Custom.BundledSceneProvider"},
            {"address": "B1", "type": "Text", "file": "texts/B1.txt", "labels": ["b"]}
        ]})");
        host.WriteContent("settings/Local.json",
                          R"({"$type": "Tundralis.LocalSettingsCollection", "fields": {"GroupsKeys": )" + groupsKeys + "}}");
        // Each text file contains its own name.
        for (const char* name : {"A1", "A2", "A3", "B1"}) host.WriteContent(std::string("texts/") + name + ".txt", name);
        host.WriteContent("scenes/SceneA.json", R"({"objects": []})");
        catalogue = std::make_unique<Engine::AssetCatalogue>(host.GetRuntime());
        settingsHandle = catalogue->LoadAsset<Tundralis::LocalSettingsCollection>("Settings/Local");
        // An ASSERT in a helper leaves only the helper; the calling test goes on with an invalid
        // handle.
        ASSERT_TRUE(settingsHandle.IsValid());
    }

    // The settings model's place, taken by a fake registered under its class.
    PersistentModelStep SettingsStep() {
        return PersistentModelStep::Sync("SettingsModel", [this](Tundralis::PersistentModelsHolder&, Tundralis::IGameStatesSwitcher&) {
            CreatedModel created = CreatedModel::Own(std::make_unique<JournalModel>("settings", journal));
            // Registered under the settings model's class, since that is the type whose
            // registration sets off the prewarm.
            created.type = std::type_index(typeid(Tundralis::SettingsModel));
            return created;
        });
    }

    void StartGame(int framesBeforeSettings) {
        std::vector<PersistentModelStep> steps;
        // Models load one after another, so a slow one in front delays the settings model by that
        // many frames. With 0 the settings step is the first.
        if (framesBeforeSettings > 0) steps.push_back(JournalStep<1>("slow", journal, false, framesBeforeSettings));
        steps.push_back(SettingsStep());
        MakeGame(std::move(steps), {State<0>("Loading", GameStateType::GameLoading)}, [this](Game&) {
            holder->SetLocalSettings(settingsHandle.ResultAs<Tundralis::LocalSettingsCollection>());
        });
    }

    static std::vector<std::string> Names(const Engine::AssetHandle& handle) {
        std::vector<std::string> names;
        for (Engine::Object* asset : handle.Results()) names.push_back(asset->GetName());
        return names;
    }

    // Members are destroyed in reverse order, so the handle goes before the catalogue it came
    // from.
    std::unique_ptr<Engine::AssetCatalogue> catalogue;
    Engine::AssetHandle settingsHandle;
};

TEST_F(Prewarm, LabelsLoadInOrderWithoutBlanksRepeatsAndScenes) {
    // Four keys leave two loads: the blank is dropped and the second "a" is a repeat.
    WriteCatalogue(R"(["a", " ", "b", "a"])");
    StartGame(4);
    // Three frames are fewer than the slow model's four.
    Step(3);
    EXPECT_TRUE(game->MainHandles().empty());  // the settings model is not registered yet
    Step(10);

    ASSERT_EQ(game->MainHandles().size(), 2u);
    // Label a has four entries, but the scene SceneA and the scene-provided A3 are left out, so
    // two remain, in catalogue order.
    EXPECT_EQ(Names(game->MainHandles()[0]), (std::vector<std::string>{"A1", "A2"}));
    EXPECT_EQ(Names(game->MainHandles()[1]), (std::vector<std::string>{"B1"}));
    // A count of 1 shows that the repeated label took no second reference.
    EXPECT_EQ(catalogue->ReferenceCount("A1"), 1);
    EXPECT_FALSE(catalogue->IsLoaded("A3"));
    EXPECT_FALSE(catalogue->IsLoaded("SceneA"));
    EXPECT_EQ(host.GetRuntime().GetSceneByName("SceneA"), nullptr);
    EXPECT_EQ(host.GetLog().Count(Engine::LogLevel::Error), 0u);

    // The root lets them go when it goes.
    Engine::Destroy(game->GetGameObject());
    // The fixture's pointer is cleared because its object has just been destroyed; the checks
    // follow a frame later.
    game = nullptr;
    Step();
    EXPECT_FALSE(catalogue->IsLoaded("A1"));
    EXPECT_FALSE(catalogue->IsLoaded("B1"));
}

TEST_F(Prewarm, AnUnknownLabelEndsThePrewarmWithItsError) {
    // The unknown label stands before a good one on purpose: B1 staying unloaded shows that the
    // error ends the whole run rather than skipping one label.
    WriteCatalogue(R"(["nothing", "b"])");
    StartGame(0);
    Step(10);
    EXPECT_TRUE(game->MainHandles().empty());
    EXPECT_FALSE(catalogue->IsLoaded("B1"));
    EXPECT_TRUE(host.GetLog().ContainsSubstring(Engine::LogLevel::Error, "No resource locations found for label 'nothing'"));
}

TEST_F(Prewarm, ALoadedLabelIsReleasedWithBothItsHandles) {
    WriteCatalogue(R"([])");
    // No game is started here, as the function is static. The task does nothing until Start.
    Engine::Task<Tundralis::LoadedLabel> load = Game::LoadAllFromLabelLocationsAsync("a");
    load.Start();
    Step(3);
    ASSERT_TRUE(load.IsCompleted());
    Tundralis::LoadedLabel loaded = load.Result();
    ASSERT_EQ(loaded.objects.size(), 2u);
    // The locations handle still covers all 4 entries of the label, while only the 2 loadable ones
    // became objects. Both handles have to be released.
    EXPECT_EQ(loaded.locationsHandle.Locations().size(), 4u);
    EXPECT_TRUE(catalogue->IsLoaded("A2"));

    Game::ReleaseLoadedLabel(loaded);
    EXPECT_FALSE(loaded.assetsHandle.IsValid());
    EXPECT_FALSE(loaded.locationsHandle.IsValid());
    EXPECT_FALSE(catalogue->IsLoaded("A2"));
    Game::ReleaseLoadedLabel(loaded);  // a second release finds nothing valid
}

// ---- the tracker ------------------------------------------------------------------

class Tracker : public Prewarm {};

// The tracker holds first, second and first again. Releasing second through a copy lowers the
// count for A1 from 2 to 1; the tracker then releases first once, skips the two entries that are
// no longer valid, and the count reaches 0.
TEST_F(Tracker, ReleasesWhatIsStillValidLastFirstAndKeepsLaterHandles) {
    WriteCatalogue(R"([])");
    Tundralis::AssetHandleTracker tracker;
    tracker.ReleaseAllTracked();  // nothing tracked: nothing happens

    Engine::AssetHandle first = catalogue->LoadAsset("A1");
    Engine::AssetHandle second = catalogue->LoadAsset("A1");
    // Track returns the handle it was given, so it can be wrapped around a load, as is done with
    // B1 below.
    EXPECT_EQ(tracker.Track(first), first);
    tracker.Track(second);
    tracker.Track(first);  // tracked twice: released once, the second time it is no longer valid
    EXPECT_EQ(catalogue->ReferenceCount("A1"), 2);
    // Copies share one state: releasing this one makes second and the tracker's entry invalid too.
    Engine::AssetHandle released = second;
    released.Release();  // released elsewhere already
    tracker.ReleaseAllTracked();
    EXPECT_FALSE(first.IsValid());
    EXPECT_FALSE(catalogue->IsLoaded("A1"));
    EXPECT_EQ(tracker.TrackedCount(), 0u);

    Engine::AssetHandle later = tracker.Track(catalogue->LoadAsset("B1"));
    EXPECT_TRUE(later.IsValid());
    EXPECT_TRUE(catalogue->IsLoaded("B1"));
    tracker.ReleaseAllTracked();
    EXPECT_FALSE(catalogue->IsLoaded("B1"));
}

TEST_F(Tracker, TrackedLoadsAreReleasedByTheReloadAndAFailedOneTracksNothing) {
    WriteCatalogue(R"([])");
    StartGame(0);
    Tundralis::AssetHandleTracker* tracker = Game::AssetsTracker();
    ASSERT_NE(tracker, nullptr);
    // The start-up may have tracked handles of its own, so the checks compare with this number
    // instead of 0.
    const size_t before = tracker->TrackedCount();

    auto load = Game::LoadAssetAsyncTracked<Engine::TextAsset>(Engine::AssetReference("A1"));
    load.Start();
    // Steps only as long as needed, 10 frames at most; the ASSERT after it keeps Result from being
    // read on an unfinished task.
    for (int frame = 0; frame < 10 && !load.IsCompleted(); ++frame) Step();
    ASSERT_TRUE(load.IsCompleted());
    Engine::AssetHandle handle = load.Result();
    ASSERT_NE(handle.ResultAs<Engine::TextAsset>(), nullptr);
    EXPECT_EQ(tracker->TrackedCount(), before + 1);

    // An asset of another class is no T: the load fails and keeps nothing.
    auto wrong = Game::LoadAssetAsyncTracked<Tundralis::LocalSettingsCollection>(Engine::AssetReference("B1"));
    wrong.Start();
    for (int frame = 0; frame < 10 && !wrong.IsCompleted(); ++frame) Step();
    ASSERT_TRUE(wrong.IsCompleted());
    // The load's error is kept in the task and thrown when the result is asked for. B1 must end up
    // unloaded, since no caller received a handle to release.
    EXPECT_THROW(wrong.Result(), Engine::AssetLoadError);
    EXPECT_EQ(tracker->TrackedCount(), before + 1);
    EXPECT_FALSE(catalogue->IsLoaded("B1"));

    // The release is called directly here; no reload takes place in this test.
    tracker->ReleaseAllTracked();
    EXPECT_FALSE(handle.IsValid());
    EXPECT_FALSE(catalogue->IsLoaded("A1"));
}

}  // namespace PrewarmTestsLocal
}  // namespace RootTests
