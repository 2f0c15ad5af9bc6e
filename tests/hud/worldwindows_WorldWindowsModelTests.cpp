/*
 * Drives WorldWindowsModel through interactions, task changes, flare refreshes and tool caps, and
 * reads the outcome from a shared journal of text lines. Fake interactables write to it when they
 * are started or ended, and so do the replacement handlers put into some rows of the real table,
 * so one list shows who acted and in what order. An object that can't start goes on a waiting
 * list; a task change only marks a replay as due, and the next Update retries the list. Scene
 * objects and start values must be in place before the model is built, since its constructor
 * already reads them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "crafting/IInteractable.h"
#include "crafting/Workshop.h"
#include "crafting/WorkshopId.h"
#include "hud/worldwindows/WorldWindowsModel.h"
#include "platform/core/GameObject.h"
#include "player/gathering/IGatheringTool.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "tasks/core/IGameplaySessionTasks.h"
#include "tests/support/StandInTool.h"
#include "tests/support/TestHost.h"
#include "tests/tasks/TasksTestSupport.h"
#include "tests/ui_framework/facade_Fixture.h"

namespace HudTests {
namespace WorldWindowsModelTestsLocal {

using Tundralis::Gameplay::IInteractable;
using Tundralis::UI::WorldWindowRow;
using Tundralis::UI::WorldWindowsModel;
using Tundralis::UI::WorldWindowStart;

// Static, so free-standing objects and capture-less lambdas can reach it. It outlives a single
// test, which is why the fixture's constructor clears it.
std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

// An interactable of a class no row handles: it starts and ends itself.
class SelfStarting : public Engine::Component, public IInteractable {
public:
    bool interactable = true;
    // The answer of TryStartInteract. False leaves the object on the waiting list, true takes it
    // off.
    bool starts = false;
    bool IsInteractable() const override { return interactable; }
    bool TryStartInteract() override {
        // Written before the answer is given, so the journal counts attempts and not successes.
        Journal().push_back("start " + GetGameObject()->GetName());
        return starts;
    }
    void EndInteract() override { Journal().push_back("end " + GetGameObject()->GetName()); }
};

// Stand-ins for the classes of two rows; a ladder's subclass matches its row too.
class Ladder : public SelfStarting {};
class SteepLadder : public Ladder {};
class Flare : public SelfStarting {};

// A session that never has a current task. Tests raise its event with two nulls, which is enough
// to make a replay due.
class FakeSession : public Tundralis::ModelBase, public Tundralis::IGameplaySessionTasks {
public:
    Tundralis::Gameplay::Tasks::Task* CurrentTask() const override { return nullptr; }
    const std::vector<const Tundralis::Gameplay::Tasks::TaskSettings*>& CurrentTaskSettings() const override {
        return _settings;
    }
    int LatestReachedTaskIndex() const override { return 0; }
    Engine::Event<Tundralis::Gameplay::Tasks::Task*, Tundralis::Gameplay::Tasks::Task*>& CurrentTaskChangedEvent()
        override {
        return changed;
    }
    Engine::Event<Tundralis::Gameplay::Tasks::Task*, Tundralis::Gameplay::Tasks::Task*> changed;

private:
    std::vector<const Tundralis::Gameplay::Tasks::TaskSettings*> _settings;
};

class WorldWindowsTest : public ::testing::Test {
protected:
    WorldWindowsTest() { Journal().clear(); }

    // Row 12 (ladders) answers `ladderStart`; row 15 (flares) waits and has no end; row 1 lists `running` at scene start.
    std::unique_ptr<WorldWindowsModel> Model() {
        // Starts from the real table and swaps handlers by row number, so the order of the rows
        // and the untouched ones stay as the program has them.
        std::vector<WorldWindowRow> rows = Tundralis::UI::WorldWindowRows();
        for (WorldWindowRow& row : rows) {
            if (row.row == 12) {
                row.matches = [](IInteractable& x) { return dynamic_cast<Ladder*>(&x) != nullptr; };
                // Captures the fixture, so ladderStart is read at each start and a test can change
                // the answer after the model is built.
                row.start = [this](IInteractable& x, Tundralis::IModelsHolder&) {
                    Journal().push_back("ladder window " + Name(x));
                    return ladderStart;
                };
                row.end = [](IInteractable& x, Tundralis::IModelsHolder&) { Journal().push_back("ladder hide " + Name(x)); };
            }
            if (row.row == 15) {
                row.matches = [](IInteractable& x) { return dynamic_cast<Flare*>(&x) != nullptr; };
                row.start = [](IInteractable& x, Tundralis::IModelsHolder&) {
                    Journal().push_back("flare window " + Name(x));
                    return WorldWindowStart::Wait;
                };
                // Its window closes itself here, whatever another test registered for the row.
                row.end = nullptr;
            }
            if (row.row == 1)
                row.initialObjects = [this](Tundralis::IModelsHolder&) { return running; };
            if (row.row == 2 || row.row == 3) {
                const std::string kind = row.row == 2 ? "shovel" : "axe";
                // kind is copied into the lambda because the local string is gone by the time the
                // handler runs.
                row.hide = [kind](IInteractable& x, Tundralis::IModelsHolder&) {
                    Journal().push_back(kind + " window hidden on " + Name(x));
                };
            }
        }
        WorldWindowsModel::Collaborators c;
        c.models = &models;
        c.session = &session;
        c.toolCapReached = &toolCap;
        c.flareRefresh = &flareRefresh;
        c.rows = std::move(rows);
        return std::make_unique<WorldWindowsModel>(std::move(c));
    }

    template <typename T>
    T* Make(const std::string& name) {
        return Engine::GameObject::Create(name)->AddComponent<T>();
    }
    // A cast across the two base classes of SelfStarting. An interactable that is not also a
    // Component would throw std::bad_cast here.
    static std::string Name(IInteractable& x) { return dynamic_cast<Engine::Component&>(x).GetGameObject()->GetName(); }

    // The model is given pointers to several of the members below. Tests hold it in a local
    // variable, so it is destroyed before the fixture's members are.
    Tests::TestHost host;
    TasksTests::FakeModels models;
    FakeSession session;
    WorldWindowStart ladderStart = WorldWindowStart::Shown;
    std::vector<IInteractable*> running;
    Engine::Event<Tundralis::Gameplay::IGatheringTool*> toolCap;
    Engine::Event<> flareRefresh;
};

// SceneObjectsRegistry is reached through static calls and so is shared between tests. It is
// emptied on both sides to keep workbenches from leaking into or out of a test.
class ToolCapTest : public WorldWindowsTest {
protected:
    ToolCapTest() {
        Tundralis::SceneObjectsRegistry::Clear();
        Tundralis::SceneObjectsRegistry::PauseExcluding(false);
    }
    ~ToolCapTest() override { Tundralis::SceneObjectsRegistry::Clear(); }
    void Workbench(const std::string& name, Tundralis::WorkshopId id) {
        auto* object = Engine::GameObject::Create(name);
        // The object stays inactive while the Workshop is added and given its id, so it becomes
        // active with the right id already set.
        object->SetActive(false);
        object->AddComponent<Tundralis::Workshop>()->SetId(id);
        object->SetActive(true);
    }
};

TEST_F(WorldWindowsTest, AFailedStartWaitsOnceAndIsRetriedOnlyOnTheFrameAfterATaskChange) {
    auto model = Model();
    model->Update();  // the constructor's own task change: nothing waits yet
    auto* door = Make<SelfStarting>("Door");
    model->OnInteractionStarted(*door);
    // The second start is tried again and fails again, giving two journal lines, but the object is
    // still listed once.
    model->OnInteractionStarted(*door);
    EXPECT_EQ(model->WaitingCount(), 1u);
    model->Update();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"start Door", "start Door"}));

    session.changed.Raise(nullptr, nullptr);
    EXPECT_EQ(Journal().size(), 2u) << "nothing at the change itself";
    door->starts = true;
    model->Update();
    EXPECT_EQ(Journal().back(), "start Door");
    EXPECT_EQ(model->WaitingCount(), 0u);
    // The due mark was used up by the Update before it, so the journal stays at three lines: two
    // direct starts and one replay.
    model->Update();
    EXPECT_EQ(Journal().size(), 3u) << "one replay per change";
}

// All three objects refuse to start, so each retry takes an entry out and puts it back while the
// replay is running. Walking the live list would skip or repeat entries.
TEST_F(WorldWindowsTest, TheReplayWalksACopyAndDropsDestroyedEntries) {
    auto model = Model();
    auto* first = Make<SelfStarting>("First");
    auto* gone = Make<SelfStarting>("Gone");
    auto* last = Make<SelfStarting>("Last");
    for (auto* entry : {first, gone, last}) model->OnInteractionStarted(*entry);
    EXPECT_EQ(model->WaitingCount(), 3u);
    host.GetRuntime().Destroy(gone->GetGameObject());
    // Runs a frame after the Destroy call, so the replay meets an entry whose object is already
    // gone. The count then falls from 3 to 2.
    host.StepFrames(1);
    Journal().clear();
    session.changed.Raise(nullptr, nullptr);
    model->Update();
    // Each retry removed and re-appended its entry; every live one was tried once.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"start First", "start Last"}));
    EXPECT_EQ(model->WaitingCount(), 2u);
    EXPECT_TRUE(model->IsWaiting(*first));
    EXPECT_TRUE(model->IsWaiting(*last));
}

// The object is a SteepLadder, which row 12 matches through its base class. The three answers are
// tried in turn: Shown leaves nothing waiting, Wait lists the object until the interaction ends,
// and Nothing gives no window and no waiting either.
TEST_F(WorldWindowsTest, ARowHandlesItsClassAndSubclassesWhileAnUnfilledRowMatchesNothing) {
    auto model = Model();
    auto* ladder = Make<SteepLadder>("Ladder");
    model->OnInteractionStarted(*ladder);
    model->OnInteractionEnded(*ladder);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"ladder window Ladder", "ladder hide Ladder"}));
    EXPECT_EQ(model->WaitingCount(), 0u);

    ladderStart = WorldWindowStart::Wait;
    model->OnInteractionStarted(*ladder);
    EXPECT_TRUE(model->IsWaiting(*ladder));
    model->OnInteractionEnded(*ladder);
    EXPECT_FALSE(model->IsWaiting(*ladder)) << "leaving the trigger drops it";

    ladderStart = WorldWindowStart::Nothing;
    model->OnInteractionStarted(*ladder);
    EXPECT_FALSE(model->IsWaiting(*ladder));

    // A plain interactable goes to its own start and end.
    Journal().clear();
    auto* box = Make<SelfStarting>("Box");
    box->starts = true;
    model->OnInteractionStarted(*box);
    model->OnInteractionEnded(*box);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"start Box", "end Box"}));
}

TEST_F(WorldWindowsTest, LeavingAHandledClassWithoutAWindowToCloseEndsTheObjectItself) {
    auto model = Model();
    auto* flare = Make<Flare>("Flare");  // its row has no end: its window closes itself
    auto* ladder = Make<Ladder>("Ladder");
    // The result tells whether a row closed the window. It is false for the flare, whose row has
    // no end, and OnInteractionEnded then calls the object's own EndInteract.
    EXPECT_FALSE(model->OnInteractionEnded_OLD(*flare));
    EXPECT_TRUE(model->OnInteractionEnded_OLD(*ladder));
    // The direct calls above already wrote a "ladder hide" line, which would otherwise be counted
    // with the ones under test.
    Journal().clear();
    model->OnInteractionEnded(*flare);
    model->OnInteractionEnded(*ladder);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"end Flare", "ladder hide Ladder"}));
}

TEST_F(WorldWindowsTest, ANotInteractableObjectWaitsWithoutAStart) {
    auto model = Model();
    auto* ladder = Make<Ladder>("Ladder");
    ladder->interactable = false;
    // IsInteractable is asked before the row, so the row's start isn't called and the journal
    // stays empty. The later replay does go through the row and writes the single line.
    model->OnInteractionStarted(*ladder);
    EXPECT_TRUE(Journal().empty());
    EXPECT_TRUE(model->IsWaiting(*ladder));
    ladder->interactable = true;
    session.changed.Raise(nullptr, nullptr);
    model->Update();
    EXPECT_EQ(Journal(), std::vector<std::string>{"ladder window Ladder"});
}

TEST_F(WorldWindowsTest, AFlareRefreshReplaysOnlyWhenAFlareWaits) {
    auto model = Model();
    // Uses up the replay that is due from construction. Without it IsReplayDue would be true
    // before a flare is involved.
    model->Update();
    auto* door = Make<SelfStarting>("Door");
    model->OnInteractionStarted(*door);
    model->OnFlareInteractionRefreshed();
    EXPECT_FALSE(model->IsReplayDue());
    auto* flare = Make<Flare>("Flare");
    model->OnInteractionStarted(*flare);
    model->OnFlareInteractionRefreshed();
    EXPECT_TRUE(model->IsReplayDue());
    Journal().clear();
    model->Update();
    // The flare only triggers the replay. The whole waiting list is then retried in the order the
    // entries were added, the door included.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"start Door", "flare window Flare"}));
}

TEST_F(WorldWindowsTest, TheFlareModelsRefreshReachesTheModelUntilItIsDisposed) {
    auto model = Model();
    model->Update();
    auto* flare = Make<Flare>("Flare");
    model->OnInteractionStarted(*flare);
    flareRefresh.Raise();
    EXPECT_TRUE(model->IsReplayDue());
    model->Update();
    model->Dispose();
    // The event belongs to the fixture and outlives the model, so a listener left behind would
    // point at a dead object.
    EXPECT_EQ(flareRefresh.ListenerCount(), 0u);
}

TEST_F(WorldWindowsTest, ObjectsWhoseWorkRunsStartAtSceneStartAndDisposeEmptiesTheList) {
    auto* workshop = Make<SelfStarting>("Workshop");
    running = {workshop};
    auto model = Model();
    // The workshop is started by the constructor without an interaction. It refuses, since starts
    // is false, and so goes on the waiting list like other failed starts.
    EXPECT_EQ(Journal(), std::vector<std::string>{"start Workshop"});
    EXPECT_TRUE(model->IsWaiting(*workshop));
    EXPECT_EQ(session.changed.ListenerCount(), 1u);
    model->Dispose();
    // Disposing twice must be harmless: the second call finds the list empty and the listener
    // already removed.
    model->Dispose();
    EXPECT_EQ(model->WaitingCount(), 0u);
    EXPECT_EQ(session.changed.ListenerCount(), 0u);
}

// The tool's type picks the bench: Shovel leads to ShovelBench, Main to AxeBench. On that bench
// the hide of both row 2 and row 3 runs, in row order, so each raise gives two lines that name the
// same object. The benches are placed first, because the model has to find them to follow the cap.
TEST_F(ToolCapTest, AToolAtTheScenesCapHidesTheUpgradeWindowsOnItsOwnWorkbench) {
    Workbench("AxeBench", Tundralis::WorkshopId::Workbench_Axe);
    Workbench("ShovelBench", Tundralis::WorkshopId::Workbench_Shovel);
    auto model = Model();
    ASSERT_TRUE(model->FollowsToolCap());
    Tests::StandInTool shovel(Tundralis::GatheringToolType::Shovel, 3);
    toolCap.Raise(&shovel);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"shovel window hidden on ShovelBench", "axe window hidden on ShovelBench"}))
        << "either kind of tool-upgrade window goes";
    Journal().clear();
    Tests::StandInTool axe(Tundralis::GatheringToolType::Main, 3);
    toolCap.Raise(&axe);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"shovel window hidden on AxeBench", "axe window hidden on AxeBench"}));
    model->Dispose();
    EXPECT_EQ(toolCap.ListenerCount(), 0u);
}

// A nail bench is a Workshop too, but not one that upgrades a tool, so the model doesn't follow
// the event and the raise has no effect.
TEST_F(ToolCapTest, WithoutAToolWorkbenchTheCapIsNotFollowed) {
    Workbench("NailBench", Tundralis::WorkshopId::MechanicCraft_Nails);
    auto model = Model();
    EXPECT_FALSE(model->FollowsToolCap());
    Tests::StandInTool axe(Tundralis::GatheringToolType::Main, 3);
    toolCap.Raise(&axe);
    EXPECT_TRUE(Journal().empty());
}

// The cap is followed here because of the axe bench, but the shovel's own bench is absent. The
// windows on the axe bench must not be hidden in its place.
TEST_F(ToolCapTest, AShovelAtTheCapWithOnlyAnAxeBenchHidesNothing) {
    Workbench("AxeBench", Tundralis::WorkshopId::Workbench_Axe);
    auto model = Model();
    Tests::StandInTool shovel(Tundralis::GatheringToolType::Shovel, 3);
    toolCap.Raise(&shovel);
    EXPECT_TRUE(Journal().empty());
}

// The scene's main camera reaches the UI model: world windows are placed.
class WorldWindowsCameraTest : public ::testing::Test, public FacadeTests::FacadeWorld {};

TEST_F(WorldWindowsCameraTest, TheModelGivesTheUIModelTheScenesCameraSoWorldWindowsArePlaced) {
    TasksTests::FakeModels models;
    Brask::UICore::UIOwner* owner = MakeOwner("Workbench", {0, 0, 10});
    ui->ShowWorldWindow<FacadeTests::TestWorldWindow>(owner);
    // Frames run without a camera first, to show that the window exists but stays unplaced. The
    // check after the model is built then proves that the camera made the difference.
    Frames(2);
    FacadeTests::TestWorldWindow* window = nullptr;
    ASSERT_TRUE(ui->TryGetWorldWindow<FacadeTests::TestWorldWindow>(owner, window));
    EXPECT_FALSE(window->IsPositionInitialized()) << "no camera yet";

    // No session or events are given, so this also covers building and disposing a model without
    // them.
    WorldWindowsModel::Collaborators c;
    c.models = &models;
    c.ui = ui;
    c.camera = gameplayCamera;
    WorldWindowsModel model(std::move(c));
    Frames(2);
    EXPECT_TRUE(window->IsPositionInitialized());
    model.Dispose();
}

}  // namespace WorldWindowsModelTestsLocal
}  // namespace HudTests
