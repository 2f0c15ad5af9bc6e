/*
 * Loads segments written by the test and checks how the loader moves its previous, current, next
 * and after-next chunks along them, in fresh runs, switches, restores and failures. WriteSegment,
 * and SaveRunIn for a restore, must come before Load, which runs the loading task to its end.
 * Journal also goes before Load, so that events raised during loading are recorded. Switch then
 * raises the path's event and steps frames until the loader has settled, and the order of the
 * journal entries shows the order of the events.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "expeditions/chunks/AdventureChunk.h"
#include "expeditions/chunks/AdventureChunkConfig.h"
#include "expeditions/chunks/ExpeditionChunk.h"
#include "expeditions/run/ExpeditionLoaderModel.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "tests/expeditions/ExpeditionRunFixture.h"
#include "world/camera/TriggerPoint.h"

namespace ExpeditionsTests {
namespace ExpeditionLoaderTestsLocal {

using namespace Tundralis::Gameplay;
using Loader = ExpeditionLoaderModel;

class ExpeditionLoaderTest : public ExpeditionRunFixture {
protected:
    void Load(Loader& loader) {
        Engine::Task<void> task = loader.LoadExpedition(RunExpedition, RunSegment, &controller.settings);
        RunUntilDone(task);
    }
    // Records each loader event as a short text, so one comparison covers both which events came
    // and in what order. The subscriptions are kept in the fixture because the handlers have to
    // outlive this call.
    void Journal(Loader& loader) {
        subscriptions.emplace_back(loader.OnAdventureChunkUnloaded, [this] { journal.push_back("unloaded"); });
        subscriptions.emplace_back(loader.OnAdventureChunkInitialized, [this](AdventureChunk& chunk, const AdventureChunkConfig&) {
            journal.push_back("initialized " + chunk.GetGameObject()->GetName());
        });
        subscriptions.emplace_back(loader.OnChunkDataLoaded, [this](const ChunkGoalModelData& data) {
            journal.push_back("data " + std::to_string(data.currentGoalIndex));
        });
        subscriptions.emplace_back(loader.OnAdventureChunkChanged, [this](AdventureChunk* chunk, const AdventureChunkConfig*) {
            // The chunk pointer may be null in this event, which is recorded as "none".
            journal.push_back("changed " + (chunk != nullptr ? chunk->GetGameObject()->GetName() : std::string("none")));
        });
        subscriptions.emplace_back(loader.OnAdventureChunkSavableLoaded, [this] { journal.push_back("savable"); });
    }
    // A switch and the frames it takes to finish.
    void Switch(Loader& loader) {
        spline->OnSwitchPointReached.Raise();
        // The limit of ten frames keeps a switch that never ends from hanging the test. The
        // assertion after it leaves only this helper, so the calling test carries on after a
        // failure.
        for (int i = 0; i < 10 && loader.IsSwitchingPart(); ++i) host.StepFrames(1);
        ASSERT_FALSE(loader.IsSwitchingPart());
    }

    std::vector<std::string> journal;
    std::vector<Engine::Subscription> subscriptions;
};

TEST_F(ExpeditionLoaderTest, AFreshRunStartsOnTheFirstChunkWithTheNextTwoPlaced) {
    WriteSegment(Road({"Starting", "Adventure", "Adventure", "Joint"}));
    Loader loader(models, Collaborators());
    Journal(loader);
    Load(loader);
    EXPECT_EQ(ChunkName(loader.CurrentPart()), "chunk-0");
    EXPECT_EQ(ChunkName(loader.NextPart()), "chunk-1");
    EXPECT_EQ(ChunkName(loader.AfterNextPart()), "chunk-2");
    EXPECT_EQ(ChunkName(loader.PreviousPart()), "none");
    EXPECT_FALSE(loader.IsCurrentChunkLast());
    EXPECT_FALSE(vehicle->CanInteractWithVehicle) << "the run hands the vehicle out itself";
    // The next chunk is already moved to its place on the road during loading, not at the switch.
    EXPECT_EQ(loader.NextPart().PartChunk()->GetTransform()->GetPosition(), glm::vec3(0, 0, 20));
    EXPECT_TRUE(journal.empty()) << "the starting chunk is announced by the run, not the loader";
    // Four chunks in the segment give four stops, including those for the chunk types at either
    // end.
    ASSERT_EQ(spline->Stops().size(), 4u) << "the path is built from the content";
}

// Being on the last chunk does not mean that nothing lies ahead. After one switch chunk-1 is
// current and the joint chunk-2 still follows, yet chunk-1 counts as last.
TEST_F(ExpeditionLoaderTest, AfterTheFirstSwitchOfStartingAdventureJointTheAdventureChunkIsLast) {
    WriteSegment(Road({"Starting", "Adventure", "Joint"}));
    Loader loader(models, Collaborators());
    Journal(loader);
    Load(loader);
    EXPECT_FALSE(loader.IsCurrentChunkLast());
    Switch(loader);
    EXPECT_EQ(ChunkName(loader.CurrentPart()), "chunk-1");
    EXPECT_TRUE(loader.IsCurrentChunkLast()) << "a segment ends with a joint chunk";
    EXPECT_EQ(journal, (std::vector<std::string>{"initialized chunk-1", "changed chunk-1"}));
}

TEST_F(ExpeditionLoaderTest, ASegmentOfOneChunkIsOnItsLastChunkAtOnce) {
    WriteSegment(Road({"Adventure"}));
    Loader loader(models, Collaborators());
    Load(loader);
    EXPECT_EQ(ChunkName(loader.CurrentPart()), "chunk-0");
    EXPECT_TRUE(loader.IsCurrentChunkLast());
    EXPECT_TRUE(brask.Contains(Engine::LogLevel::Info, Loader::NoMoreChunksMessage));
    // Raised directly, with a few frames to let any switch run. With no next chunk, the event must
    // leave the current one in place and not rotate to an empty part.
    spline->OnSwitchPointReached.Raise();
    host.StepFrames(3);
    EXPECT_EQ(ChunkName(loader.CurrentPart()), "chunk-0") << "nothing ahead: the current chunk stays as it is";
}

// A switch can be requested by the chunk's trigger point or by the path, and both may fire in the
// same frame. The second request is dropped; otherwise chunk-2 would be current and the journal
// would hold a second pair of entries.
TEST_F(ExpeditionLoaderTest, TwoSwitchesInOneFrameRotateOnce) {
    WriteSegment(Road({"Starting", "Adventure", "Adventure", "Joint"}));
    Loader loader(models, Collaborators());
    Journal(loader);
    Load(loader);
    loader.CurrentPart().PartChunk()->ChunkSwitchTriggerPoint()->CallTrigger();
    spline->OnSwitchPointReached.Raise();
    host.StepFrames(5);
    EXPECT_EQ(ChunkName(loader.CurrentPart()), "chunk-1");
    // The index reads 2 while chunk-1 is current, so it must not be taken for the position of the
    // current chunk.
    EXPECT_EQ(loader.CurrentConfigIndex(), 2);
    EXPECT_EQ(journal, (std::vector<std::string>{"initialized chunk-1", "changed chunk-1"}));
}

// One chunk is kept behind the current one. The first switch therefore unloads nothing, and the
// second unloads chunk-0 before chunk-2 is initialised, leaving chunk-1 as the previous part.
TEST_F(ExpeditionLoaderTest, TheChunkTwoBehindIsUnloadedBeforeTheNextIsInitialised) {
    WriteSegment(Road({"Adventure", "Adventure", "Adventure", "Joint"}));
    Loader loader(models, Collaborators());
    Journal(loader);
    Load(loader);
    // Drops whatever the load itself recorded, so that only the two switches are compared.
    journal.clear();
    Switch(loader);
    Switch(loader);
    EXPECT_EQ(journal, (std::vector<std::string>{"initialized chunk-1", "changed chunk-1", "unloaded",
                                                 "initialized chunk-2", "changed chunk-2"}));
    EXPECT_EQ(ChunkName(loader.PreviousPart()), "chunk-1");
    EXPECT_EQ(ChunkName(loader.NextPart()), "chunk-3");
}

// loadingText keeps every change of the text in order. At 90 frames, or one second, it has only
// been shown. After 190 frames, about 2.1 seconds, it has been hidden again, although the switch
// ended long before.
TEST_F(ExpeditionLoaderTest, TheLoadingTextShowsForAtLeastTwoSecondsOfARunningSwitch) {
    WriteSegment(Road({"Starting", "Adventure", "Joint"}));
    Loader loader(models, Collaborators());
    Load(loader);
    spline->OnSwitchPointReached.Raise();
    host.StepFrames(90);  // one second at 90 fps
    EXPECT_EQ(loadingText, std::vector<bool>{true}) << "the switch itself ends within a frame or two";
    host.StepFrames(100);
    EXPECT_EQ(loadingText, (std::vector<bool>{true, false}));
}

// Groups the tests that start from a saved run under their own suite name, with the same helpers.
class ExpeditionLoaderRestore : public ExpeditionLoaderTest {};

TEST_F(ExpeditionLoaderRestore, IntoChunkZeroPlacesNothingBehindAndAnnouncesInOrder) {
    WriteSegment(Road({"Adventure", "Adventure", "Adventure", "Joint"}));
    auto record = SaveRunIn("chunk-0");
    // The record is changed after saving but before Load, and the new index arrives as "data 1" in
    // the journal.
    record->CurrentChunkGoalModelData.currentGoalIndex = 1;
    Loader loader(models, Collaborators());
    Journal(loader);
    Load(loader);
    EXPECT_EQ(ChunkName(loader.PreviousPart()), "none");
    EXPECT_EQ(ChunkName(loader.CurrentPart()), "chunk-0");
    EXPECT_EQ(ChunkName(loader.NextPart()), "chunk-1");
    EXPECT_EQ(ChunkName(loader.AfterNextPart()), "chunk-2");
    // The order matters to listeners: the goal model creates its goals when the chunk is
    // initialised, so the saved progress has to come after that.
    EXPECT_EQ(journal, (std::vector<std::string>{"initialized chunk-0", "data 1", "changed chunk-0", "savable"}));
}

TEST_F(ExpeditionLoaderRestore, IntoALaterChunkPlacesTheOneBehindWithoutInitialisingIt) {
    WriteSegment(Road({"Adventure", "Adventure", "Adventure", "Joint"}));
    SaveRunIn("chunk-2");
    Loader loader(models, Collaborators());
    Journal(loader);
    Load(loader);
    EXPECT_EQ(ChunkName(loader.PreviousPart()), "chunk-1");
    EXPECT_EQ(ChunkName(loader.CurrentPart()), "chunk-2");
    EXPECT_EQ(ChunkName(loader.NextPart()), "chunk-3");
    // The first entry is enough here: had the chunk behind been initialised during placement, its
    // entry would come ahead of this one.
    EXPECT_EQ(journal.front(), "initialized chunk-2") << "chunk-1 is never initialised";
    EXPECT_EQ(spline->CurrentStopIndex(), 1);
    EXPECT_FLOAT_EQ(spline->Progress(), 0.25f);
    EXPECT_TRUE(loader.IsCurrentChunkLast());
}

// A saved chunk id that the segment does not contain is no error: the load falls back to the first
// chunk. The path is then built a second time, and the second build has to replace the first
// instead of adding to it.
TEST_F(ExpeditionLoaderRestore, AnUnknownSavedChunkStartsFresh) {
    WriteSegment(Road({"Starting", "Adventure", "Joint"}));
    SaveRunIn("chunk-elsewhere");
    Loader loader(models, Collaborators());
    Load(loader);
    EXPECT_EQ(ChunkName(loader.CurrentPart()), "chunk-0");
    EXPECT_EQ(spline->SplineContainer().Count(), 1) << "the path built twice is one path";
}

TEST_F(ExpeditionLoaderTest, ASegmentWithoutContentIsAFailedLoad) {
    WriteSegment(Road({"Starting", "Adventure", "Joint"}));
    // Set after WriteSegment so that this path is the one in force when loading starts.
    controller.settings.content = "Segments/Missing";
    Loader loader(models, Collaborators());
    // Calls the loader directly instead of Load, because the exception is expected while the task
    // is run, not from the call that creates it.
    Engine::Task<void> task = loader.LoadExpedition(RunExpedition, RunSegment, &controller.settings);
    EXPECT_THROW(RunUntilDone(task), ExpeditionLoadError);
    EXPECT_TRUE(brask.ContainsSubstring(Engine::LogLevel::Error, "[Expedition] Cannot load expedition with id"));
}

TEST_F(ExpeditionLoaderTest, DisposingUnloadsEveryChunkOnce) {
    WriteSegment(Road({"Starting", "Adventure", "Joint"}));
    Loader loader(models, Collaborators());
    Load(loader);
    // Switching first means that disposal also has a chunk behind the current one to deal with.
    Switch(loader);
    // The reference turns false once its object is destroyed, which a raw pointer could not show.
    // The frame stepped after Dispose gives the destruction time to take effect.
    Engine::Ref<ExpeditionChunk> current(loader.CurrentPart().PartChunk());
    loader.Dispose();
    host.StepFrames(1);
    EXPECT_FALSE(current);
    EXPECT_EQ(loader.CurrentPart().PartChunk(), nullptr);
    spline->OnSwitchPointReached.Raise();
    EXPECT_FALSE(loader.IsSwitchingPart()) << "a disposed loader no longer listens to the path";
}

}  // namespace ExpeditionLoaderTestsLocal
}  // namespace ExpeditionsTests
