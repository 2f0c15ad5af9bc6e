// The goals that send the player to a place of the chunk or show one: the
// point-of-interest goal and its points, the focus goal and its targets.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "expeditions/chunks/ChunkPointOfInterest.h"
#include "expeditions/goals/DestroyObjectChunkGoal.h"
#include "expeditions/goals/DestroyObjectChunkGoalSettings.h"
#include "expeditions/goals/DestructiblesChunkGoalHandler.h"
#include "expeditions/goals/FocusToChunkGoal.h"
#include "expeditions/goals/FocusToChunkGoalHandler.h"
#include "expeditions/goals/FocusToChunkGoalSettings.h"
#include "expeditions/goals/NPCInteractionChunkGoal.h"
#include "expeditions/goals/NPCInteractionChunkGoalHandler.h"
#include "expeditions/goals/NPCInteractionGoalSettings.h"
#include "expeditions/goals/PointOfInterestChunkGoal.h"
#include "expeditions/goals/PointOfInterestChunkGoalHandler.h"
#include "expeditions/goals/PointOfInterestChunkGoalSettings.h"
#include "expeditions/goals/SceneObjectsChunkGoal.h"
#include "expeditions/goals/SceneObjectsChunkGoalHandler.h"
#include "expeditions/goals/SceneObjectsChunkGoalSettings.h"
#include "player/character/Health.h"
#include "player/destructibles/DestructibleObject.h"
#include "upgrades/RegisterUpgradesTypes.h"
#include "upgrades/StateChangeableObject.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "scavenges/npc/BaseNPC.h"
#include "scavenges/npc/NpcInteraction.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "tests/support/ModelsByType.h"
#include "tests/world/camera_fixture.h"
#include "world/camera/FocusableTarget.h"

namespace ExpeditionsTests {
namespace ChunkPlaceGoalsTestsLocal {

using Tundralis::SceneObjectsRegistry;
using Tundralis::Gameplay::ChunkGoal;
using Tundralis::Gameplay::ChunkGoalHandlerData;
using Tundralis::Gameplay::ChunkPointOfInterest;
using Tundralis::Gameplay::FocusableTarget;
using Tundralis::Gameplay::FocusToChunkGoal;
using Tundralis::Gameplay::FocusToChunkGoalHandler;
using Tundralis::Gameplay::FocusToChunkGoalSettings;
using Tundralis::Gameplay::GameplayCameraModel;
using Tundralis::Gameplay::ICameraFocusable;
using Tundralis::Gameplay::PointOfInterestChunkGoal;
using Tundralis::SceneStateChangableObject;
using Tundralis::Gameplay::DestroyObjectChunkGoal;
using Tundralis::Gameplay::DestroyObjectChunkGoalSettings;
using Tundralis::Gameplay::DestructibleObject;
using Tundralis::Gameplay::DestructiblesChunkGoalHandler;
using Tundralis::Gameplay::SceneObjectsChunkGoal;
using Tundralis::Gameplay::SceneObjectsChunkGoalHandler;
using Tundralis::Gameplay::SceneObjectsChunkGoalSettings;
using Tundralis::Gameplay::BaseNPC;
using Tundralis::Gameplay::NpcInteraction;
using Tundralis::Gameplay::NPCInteractionChunkGoal;
using Tundralis::Gameplay::NPCInteractionChunkGoalHandler;
using Tundralis::Gameplay::NPCInteractionGoalSettings;
using Tundralis::Gameplay::PointOfInterestChunkGoalHandler;
using Tundralis::Gameplay::PointOfInterestChunkGoalSettings;

// A scene with the gameplay camera and its avatar, a chunk object, and the
// goals the test makes; each goal's events go to one journal.
class PlaceGoalsFixture : public ::testing::Test {
protected:
    PlaceGoalsFixture() {
        // The box templates further down name their components by type string, which the registry
        // must know before a template is loaded.
        Tundralis::RegisterUpgradesTypes(Engine::TypeRegistry::Global());
        chunk = Engine::GameObject::Create("Chunk");
        // Handlers and goals receive models, and the focus handler reaches the camera through it.
        models.Add(*camera.model);
        // The collider sits on the avatar's own object, which is how a point can tell the player
        // from a stranger.
        avatarCollider = camera.avatar->GetGameObject()->AddComponent<Engine::BoxCollider>();
    }
    ~PlaceGoalsFixture() override {
        // Done in the destructor body, while the settings still exist: owned is declared after
        // goals, so it is destroyed before them.
        for (auto& goal : goals) goal->Dispose();
    }

    template <typename Goal, typename Settings>
    Goal& MakeGoal(const std::string& id, std::unique_ptr<Settings> settings) {
        settings->SetGoalID(SerializableGuid(id));
        // The goal refers to the settings object, so it is built before the pointer moves into
        // owned. The move changes the owner and not the address, so the reference stays good.
        goals.push_back(std::make_unique<Goal>(*settings, models));
        owned.push_back(std::move(settings));
        auto& goal = static_cast<Goal&>(*goals.back());
        subscriptions.emplace_back(goal.Completed, [this](const SerializableGuid& g) { journal.push_back("completed " + *g.Value); });
        // ProgressChanged carries no id, so the callback captures the one given here; Completed
        // brings its own. A goal "goal-1" writes "progress goal-1" and "completed goal-1".
        subscriptions.emplace_back(goal.ProgressChanged, [this, id] { journal.push_back("progress " + id); });
        return goal;
    }
    // Pointers in the order of creation. The tests that expect the first open goal to be served
    // rely on this order.
    std::vector<ChunkGoal*> All() const {
        std::vector<ChunkGoal*> all;
        for (const auto& goal : goals) all.push_back(goal.get());
        return all;
    }

    // Declared first, so the scene and its runtime outlast the goals and models that use them.
    CameraTests::CameraFixture camera;
    Tests::ModelsByType models;
    Engine::GameObject* chunk = nullptr;
    Engine::BoxCollider* avatarCollider = nullptr;
    std::vector<std::unique_ptr<ChunkGoal>> goals;
    std::vector<std::unique_ptr<Tundralis::Gameplay::ChunkGoalSettings>> owned;
    std::vector<Engine::Subscription> subscriptions;
    std::vector<std::string> journal;
};

// ---- points of interest ----

class PointOfInterestGoalsTest : public PlaceGoalsFixture {
protected:
    ChunkPointOfInterest* Point(const std::string& id, Engine::GameObject* parent,
                                std::vector<Engine::GameObject*> focusOn = {}) {
        auto* object = Engine::GameObject::Create("Poi " + id);
        // Inactive until Setup has run, so the point has its id and focus list by the time it
        // becomes active.
        object->SetActive(false);
        if (parent != nullptr) object->GetTransform().SetParent(&parent->GetTransform());
        auto* point = object->AddComponent<ChunkPointOfInterest>();
        point->Setup(SerializableGuid(id), std::move(focusOn));
        object->SetActive(true);
        return point;
    }
    PointOfInterestChunkGoal& Goal(const std::string& id, const std::string& pointId) {
        auto settings = std::make_unique<PointOfInterestChunkGoalSettings>();
        settings->SetTargetId(SerializableGuid(pointId));
        return MakeGoal<PointOfInterestChunkGoal>(id, std::move(settings));
    }
    // Creates the handler on the first call and hands it the goals that exist by then. Points and
    // goals must therefore be made earlier; one added later would not be part of this Init.
    PointOfInterestChunkGoalHandler& Handler() {
        if (handler == nullptr) {
            handler = chunk->AddComponent<PointOfInterestChunkGoalHandler>();
            handler->Init(models, All());
        }
        return *handler;
    }
    // Calls the trigger callback directly, so a visit needs neither movement nor a physics step.
    void Enter(ChunkPointOfInterest& point) { point.OnTriggerEnter(*avatarCollider); }
    void Leave(ChunkPointOfInterest& point) { point.OnTriggerExit(*avatarCollider); }

    PointOfInterestChunkGoalHandler* handler = nullptr;
};

TEST_F(PointOfInterestGoalsTest, AVisitCompletesTheFirstOpenGoalOfThePointOnceAndRetiresThePoint) {
    ChunkPointOfInterest* cabin = Point("cabin", chunk);
    PointOfInterestChunkGoal& first = Goal("goal-1", "cabin");
    PointOfInterestChunkGoal& second = Goal("goal-2", "cabin");
    Handler();

    // Both goals name this point and both are open; the one made first gets the visit.
    Enter(*cabin);

    EXPECT_TRUE(first.CheckCompletion());
    EXPECT_FALSE(second.CheckCompletion()) << "one visit serves one goal";
    EXPECT_EQ(journal, (std::vector<std::string>{"progress goal-1", "completed goal-1"}));
    EXPECT_FALSE(cabin->GetGameObject()->IsActiveSelf()) << "a point that served its goal leaves the scene";
    EXPECT_EQ(first.GetProgress(), (std::pair<std::int32_t, std::int32_t>{1, 1}));

    // The handler stopped listening to it: a later visit serves nothing.
    cabin->MarkVisited(true);
    EXPECT_FALSE(second.CheckCompletion());
}

TEST_F(PointOfInterestGoalsTest, OnlyThePlayerVisitsAndLeavingRearmsThePoint) {
    ChunkPointOfInterest* lake = Point("lake", chunk);
    int visits = 0;
    Engine::Subscription counted(lake->OnVisited, [&](const SerializableGuid&) { ++visits; });
    // Has a box collider like the avatar's, so what tells them apart is the object and not the
    // kind of collider.
    auto* stranger = Engine::GameObject::Create("Stranger")->AddComponent<Engine::BoxCollider>();

    lake->OnTriggerEnter(*stranger);
    EXPECT_EQ(visits, 0);
    Enter(*lake);
    Enter(*lake);  // still inside
    EXPECT_EQ(visits, 1);
    // Leaving clears the visited mark, which lets the next entry count: enter, enter, leave, enter
    // makes two visits.
    Leave(*lake);
    EXPECT_FALSE(lake->WasVisited());
    Enter(*lake);
    EXPECT_EQ(visits, 2);
}

TEST_F(PointOfInterestGoalsTest, PointsOutsideTheChunkOrInactiveAtInitAreNotServed) {
    auto* elsewhere = Engine::GameObject::Create("OtherChunk");
    ChunkPointOfInterest* far = Point("far", elsewhere);
    ChunkPointOfInterest* sleeping = Point("sleeping", chunk);
    // Switched off before Handler() runs, because the handler picks its points during Init.
    sleeping->GetGameObject()->SetActive(false);
    ChunkPointOfInterest* near = Point("near", chunk);
    PointOfInterestChunkGoal& farGoal = Goal("goal-far", "far");
    PointOfInterestChunkGoal& sleepingGoal = Goal("goal-sleeping", "sleeping");
    Handler();

    // Three points exist, and one is both below the chunk and active.
    EXPECT_EQ(handler->PointsOfInterest(), (std::vector<ChunkPointOfInterest*>{near}));
    Enter(*far);
    // The visit is raised even so, which shows that the handler does not listen to this point.
    sleeping->MarkVisited(true);
    EXPECT_FALSE(farGoal.CheckCompletion());
    EXPECT_FALSE(sleepingGoal.CheckCompletion());
    EXPECT_TRUE(far->GetGameObject()->IsActiveSelf());
}

TEST_F(PointOfInterestGoalsTest, ARestoredGoalRetiresItsPointWithoutEventsAndAZeroLeavesItListening) {
    ChunkPointOfInterest* done = Point("done", chunk);
    ChunkPointOfInterest* open = Point("open", chunk);
    PointOfInterestChunkGoal& doneGoal = Goal("goal-done", "done");
    PointOfInterestChunkGoal& openGoal = Goal("goal-open", "open");
    Handler();
    int visits = 0;
    Engine::Subscription counted(done->OnVisited, [&](const SerializableGuid&) { ++visits; });

    // A value of 1 completes the goal, marks the point visited without raising OnVisited, and
    // takes the point out of the scene.
    handler->LoadProgress(ChunkGoalHandlerData{SerializableGuid("goal-done"), 1});
    // A value of 0 changes nothing: the point stays active and the visit at the end still
    // completes its goal.
    handler->LoadProgress(ChunkGoalHandlerData{SerializableGuid("goal-open"), 0});

    EXPECT_TRUE(doneGoal.CheckCompletion());
    EXPECT_TRUE(done->WasVisited());
    EXPECT_EQ(visits, 0);
    EXPECT_FALSE(done->GetGameObject()->IsActiveSelf());
    EXPECT_TRUE(journal.empty()) << "a restore raises nothing";
    EXPECT_TRUE(open->GetGameObject()->IsActiveSelf());

    Enter(*open);
    EXPECT_TRUE(openGoal.CheckCompletion());
}

TEST_F(PointOfInterestGoalsTest, CameraTargetsAreTheListedFocusablesOrThePointItself) {
    // The one object here that the camera can focus on; it should be the sole target of the goal
    // that lists it.
    auto* board = camera.MakeTarget("Board", {1, 0, 1});
    auto* bare = Engine::GameObject::Create("Bare");  // no focusable component
    // A mixed list: the entry without a focusable component is skipped and the board remains.
    ChunkPointOfInterest* listed = Point("listed", chunk, {bare, board->GetGameObject()});
    ChunkPointOfInterest* plain = Point("plain", chunk);
    // Its list is not empty but holds nothing usable. The fallback to the point itself applies to
    // an empty list, so this goal gets no target.
    Point("empty", chunk, {bare});
    Goal("goal-listed", "listed");
    Goal("goal-plain", "plain");
    Goal("goal-empty", "empty");
    // No point has this id. Like an unknown goal id, it gives an empty result and not an error.
    Goal("goal-missing", "nowhere");
    Handler();

    EXPECT_EQ(handler->ProvideCameraTargets(SerializableGuid("goal-listed")), (std::vector<ICameraFocusable*>{board}));
    EXPECT_EQ(handler->ProvideCameraTargets(SerializableGuid("goal-plain")), (std::vector<ICameraFocusable*>{plain}));
    EXPECT_TRUE(handler->ProvideCameraTargets(SerializableGuid("goal-empty")).empty())
        << "only empty entries: nothing, not the point";
    EXPECT_TRUE(handler->ProvideCameraTargets(SerializableGuid("goal-missing")).empty());
    EXPECT_TRUE(handler->ProvideCameraTargets(SerializableGuid("no-goal")).empty());
    (void)listed;
}

// ---- focus goals ----

class FocusGoalsTest : public PlaceGoalsFixture {
protected:
    // Without a camera target the object still exists under its id, which separates "found but
    // nothing to look at" from "not found".
    FocusableTarget* Target(const std::string& id, bool withCameraTarget = true) {
        auto* object = Engine::GameObject::Create("Target " + id);
        object->SetActive(false);
        object->GetTransform().SetPosition({4, 0, 4});
        auto* target = object->AddComponent<FocusableTarget>();
        // The object's own transform serves as the camera target; the registry test compares
        // FocusPoint with it.
        target->Setup(SerializableGuid(id), withCameraTarget ? &object->GetTransform() : nullptr);
        object->SetActive(true);
        return target;
    }
    FocusToChunkGoal& Goal(const std::string& id, const std::string& targetId) {
        auto settings = std::make_unique<FocusToChunkGoalSettings>();
        settings->SetTargetGuid(SerializableGuid(targetId));
        settings->SetAdditionalFocusDuration(0.5f);
        return MakeGoal<FocusToChunkGoal>(id, std::move(settings));
    }
    // Creates the handler once, with the goals made so far, and does not display any of them; a
    // test does that through OnGoalDisplayed.
    FocusToChunkGoalHandler& Handler() {
        if (handler == nullptr) {
            handler = chunk->AddComponent<FocusToChunkGoalHandler>();
            handler->Init(models, All());
        }
        return *handler;
    }

    Engine::LogCapture log;
    FocusToChunkGoalHandler* handler = nullptr;
};

TEST_F(FocusGoalsTest, ATargetRegistersUnderItsIdAndLeavesTheRegistryWithItsObject) {
    FocusableTarget* tower = Target("tower");
    EXPECT_EQ(SceneObjectsRegistry::GetGuidOwner<FocusableTarget>("tower", true), tower);
    // The same id finds the target by its interface too, so code that knows just the interface can
    // look it up.
    EXPECT_EQ(SceneObjectsRegistry::GetInterfaceGuidOwner<Tundralis::Expeditions::IFocusableTarget>("tower", true),
              tower);
    EXPECT_EQ(tower->FocusPoint(), tower->GetTransform());

    camera.host.GetRuntime().Destroy(tower->GetGameObject());
    // The registry is read after a frame has passed, so that the destruction has taken effect.
    camera.host.StepFrames(1);
    EXPECT_EQ(SceneObjectsRegistry::GetGuidOwner<FocusableTarget>("tower", true), nullptr);
}

TEST_F(FocusGoalsTest, BeforeTheExpeditionIsLoadedTheCameraIsNotAskedAndAnyFocusEndCompletesTheGoal) {
    FocusableTarget* tower = Target("tower");
    FocusToChunkGoal& goal = Goal("goal-1", "tower");
    // Displaying the goal is what makes the handler listen for the end of a focus, even though the
    // camera was not asked to move.
    Handler().OnGoalDisplayed(SerializableGuid("goal-1"));

    EXPECT_FALSE(camera.model->IsFocusing()) << "no expedition model: the camera is left alone";
    EXPECT_EQ(handler->CurrentDisplayedGoal(), &goal);
    EXPECT_FALSE(goal.CheckCompletion());

    // Whatever the camera was showing, the end of its focus ends the goal.
    camera.model->OnCameraFocusTargetReached.Raise(nullptr);
    // The event carries no target, so the handler cannot tell whose focus ended and takes it as
    // the end of the displayed goal.
    camera.model->OnCameraUnFocus.Raise();
    EXPECT_TRUE(goal.CheckCompletion());
    EXPECT_EQ(journal, (std::vector<std::string>{"progress goal-1", "completed goal-1"}));
    EXPECT_EQ(handler->CurrentDisplayedGoal(), nullptr);

    // The goal was cleared by the first raise. Were the handler still attached, a triggered
    // one-shot would add another "progress goal-1" to the two lines.
    camera.model->OnCameraUnFocus.Raise();  // no longer listening
    EXPECT_EQ(journal.size(), 2u);
    (void)tower;
}

TEST_F(FocusGoalsTest, ATargetWithoutCameraTargetCompletesAtOnceAndAMissingTargetNever) {
    Target("blind", false);
    FocusToChunkGoal& blind = Goal("goal-blind", "blind");
    FocusToChunkGoal& lost = Goal("goal-lost", "nowhere");
    Handler();

    handler->OnGoalDisplayed(SerializableGuid("goal-blind"));
    // With nothing to show there is no focus end to wait for; the goal completes inside the call,
    // so it cannot block the chunk.
    EXPECT_TRUE(blind.CheckCompletion());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Camera target for FocusToTarget object is null"));

    handler->OnGoalDisplayed(SerializableGuid("goal-lost"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "No target for focus camera with id nowhere"));
    // Would complete the goal if the failed lookup had left the handler listening.
    camera.model->OnCameraUnFocus.Raise();
    EXPECT_FALSE(lost.CheckCompletion()) << "the handler did not listen for it";
}

TEST_F(FocusGoalsTest, ARestoredGoalFocusesAgainAndItsEndOnlyRaisesProgress) {
    Target("tower");
    FocusToChunkGoal& goal = Goal("goal-1", "tower");
    // The restore completes the goal without writing to the journal, so the single line expected
    // at the end comes from the focus.
    Handler().LoadProgress(ChunkGoalHandlerData{SerializableGuid("goal-1"), 1});
    EXPECT_TRUE(goal.CheckCompletion());

    // A goal that is already complete is displayed like an open one, and the handler listens for
    // the focus end again.
    handler->OnGoalDisplayed(SerializableGuid("goal-1"));
    camera.model->OnCameraUnFocus.Raise();
    EXPECT_EQ(journal, (std::vector<std::string>{"progress goal-1"}));
}

TEST_F(FocusGoalsTest, CameraTargetsAreTheGoalsTargetFromTheWholeScene) {
    auto* elsewhere = Engine::GameObject::Create("OtherChunk");
    FocusableTarget* tower = Target("tower");
    // Moves the target below another object. It is still found, because the lookup goes by id
    // through the scene and not through the chunk's children, unlike that of the points of
    // interest.
    tower->GetTransform()->SetParent(&elsewhere->GetTransform());
    Goal("goal-1", "tower");
    Goal("goal-2", "nowhere");
    Handler();

    EXPECT_EQ(handler->ProvideCameraTargets(SerializableGuid("goal-1")), (std::vector<ICameraFocusable*>{tower}));
    EXPECT_TRUE(handler->ProvideCameraTargets(SerializableGuid("goal-2")).empty());
    EXPECT_TRUE(handler->ProvideCameraTargets(SerializableGuid("no-goal")).empty());
}

// ---- NPC-interaction goals ----

class NpcInteractionGoalsTest : public PlaceGoalsFixture {
protected:
    // Interaction ids are written as GUIDs here; "not a guid" in a later test shows what a goal
    // with another text gets.
    static constexpr const char* Rescue = "a0a0a0a0-1111-4111-8111-000000000001";
    static constexpr const char* Story = "b0b0b0b0-2222-4222-8222-000000000002";

    // An NPC with one interaction of that id, below `parent` (none: the scene root).
    BaseNPC* Npc(const std::string& npcId, const char* interactionId, Engine::GameObject* parent) {
        auto* object = Engine::GameObject::Create("Npc " + npcId);
        // The object wakes after both Setup calls, so the NPC already knows its id and its
        // interaction when it becomes active.
        object->SetActive(false);
        if (parent != nullptr) object->GetTransform().SetParent(&parent->GetTransform());
        auto* pointObject = Engine::GameObject::Create("Point");
        // The interaction sits on a child object, so the NPC gets it through Setup and not as a
        // component of its own.
        pointObject->GetTransform().SetParent(&object->GetTransform());
        auto* interaction = pointObject->AddComponent<NpcInteraction>();
        interaction->Setup(interactionId, {});
        auto* npc = object->AddComponent<BaseNPC>();
        npc->Setup(npcId, nullptr, {interaction});
        object->SetActive(true);
        return npc;
    }
    NPCInteractionChunkGoal& Goal(const std::string& id, const char* interactionId) {
        auto settings = std::make_unique<NPCInteractionGoalSettings>();
        settings->SetInteractionGuid(SerializableGuid(interactionId));
        return MakeGoal<NPCInteractionChunkGoal>(id, std::move(settings));
    }
    // Init collects the interactions below the chunk, so NPCs and goals have to exist before the
    // first call.
    NPCInteractionChunkGoalHandler& Handler() {
        if (handler == nullptr) {
            handler = chunk->AddComponent<NPCInteractionChunkGoalHandler>();
            handler->Init(models, All());
        }
        return *handler;
    }
    // Raises the completion event as the interaction would, with its own id. The NPC must have at
    // least one interaction, as the first is taken unchecked.
    static void Complete(BaseNPC& npc) {
        NpcInteraction* interaction = npc.Interactions()[0].Get();
        interaction->Completed.Raise(interaction->Id());
    }

    NPCInteractionChunkGoalHandler* handler = nullptr;
};

TEST_F(NpcInteractionGoalsTest, ACompletedInteractionCompletesTheFirstOpenGoalNamingItAndIsThenNoLongerHeard) {
    BaseNPC* survivor = Npc("6e0f6a52-0000-4000-8000-000000000001", Rescue, chunk);
    NPCInteractionChunkGoal& first = Goal("goal-1", Rescue);
    NPCInteractionChunkGoal& second = Goal("goal-2", Rescue);
    Handler();

    Complete(*survivor);
    EXPECT_TRUE(first.CheckCompletion());
    EXPECT_FALSE(second.CheckCompletion());
    // The same event again: goal-2 names this interaction and is open, yet it gets nothing,
    // because the handler let go of the interaction after serving goal-1.
    Complete(*survivor);
    EXPECT_FALSE(second.CheckCompletion()) << "the handler stopped listening to it";
    EXPECT_EQ(journal, (std::vector<std::string>{"progress goal-1", "completed goal-1"}));
}

TEST_F(NpcInteractionGoalsTest, OnlyActiveNpcsBelowTheChunkAreHeardAndTheirNpcIsTheCameraTarget) {
    BaseNPC* inside = Npc("6e0f6a52-0000-4000-8000-000000000001", Rescue, chunk);
    // At the scene root, so outside the chunk, although goal-story names its interaction.
    BaseNPC* outside = Npc("6e0f6a52-0000-4000-8000-000000000002", Story, nullptr);
    NPCInteractionChunkGoal& rescue = Goal("goal-rescue", Rescue);
    NPCInteractionChunkGoal& story = Goal("goal-story", Story);
    // An id that is no GUID must not upset Init; the goal simply ends up without camera targets.
    Goal("goal-odd", "not a guid");
    Handler();

    // Three goals and two NPCs, but a single interaction below the chunk.
    EXPECT_EQ(handler->Interactions().size(), 1u);
    EXPECT_EQ(handler->ProvideCameraTargets(SerializableGuid("goal-rescue")), (std::vector<ICameraFocusable*>{inside}));
    EXPECT_TRUE(handler->ProvideCameraTargets(SerializableGuid("goal-story")).empty());
    EXPECT_TRUE(handler->ProvideCameraTargets(SerializableGuid("goal-odd")).empty());
    // The event is raised in earnest and goal-story stays open, since nobody in the chunk listens
    // to that NPC.
    Complete(*outside);
    EXPECT_FALSE(story.CheckCompletion());
    Complete(*inside);  // while another goal is shown, it still completes its own
    EXPECT_TRUE(rescue.CheckCompletion());
}

// ---- destroy-object goals ----

class DestroyGoalsTest : public PlaceGoalsFixture {
protected:
    // A rock made with a health of 0 counts as dead from the start, which the camera target test
    // uses.
    DestructibleObject* Rock(const std::string& guid, Engine::GameObject* parent, float health = 10.0f) {
        auto* object = Engine::GameObject::Create("Rock " + guid);
        object->SetActive(false);
        if (parent != nullptr) object->GetTransform().SetParent(&parent->GetTransform());
        object->AddComponent<Tundralis::Gameplay::Health>()->Init(health);
        auto* rock = object->AddComponent<DestructibleObject>();
        // The GUID is set before the object wakes; goals list rocks by this text.
        rock->SetGuid(guid);
        object->SetActive(true);
        return rock;
    }
    // Keeps the list as given, order and duplicates included; both matter to the tests below.
    DestroyObjectChunkGoal& Goal(const std::string& id, std::vector<std::string> listed) {
        auto settings = std::make_unique<DestroyObjectChunkGoalSettings>();
        std::vector<SerializableGuid> ids;
        for (const std::string& guid : listed) ids.emplace_back(guid);
        settings->SetDestructibleObjects(std::move(ids));
        return MakeGoal<DestroyObjectChunkGoal>(id, std::move(settings));
    }
    DestructiblesChunkGoalHandler& Handler() {
        if (handler == nullptr) {
            handler = chunk->AddComponent<DestructiblesChunkGoalHandler>();
            handler->Init(models, All());
        }
        return *handler;
    }
    // Raises the event alone and leaves the health as it was, so what the tests see comes from the
    // handler hearing the event.
    static void Destroy(DestructibleObject& rock) { rock.Destroyed.Raise(&rock); }

    DestructiblesChunkGoalHandler* handler = nullptr;
};

TEST_F(DestroyGoalsTest, TotalsCountTheListedObjectsOfTheChunkAndADestructionCountsForTheFirstOpenGoal) {
    DestructibleObject* a = Rock("rock-a", chunk);
    DestructibleObject* b = Rock("rock-b", chunk);
    auto* elsewhere = Engine::GameObject::Create("Elsewhere");
    Rock("rock-far", elsewhere);
    DestroyObjectChunkGoal& first = Goal("goal-1", {"rock-a"});
    // Traced against the chunk's rocks: rock-a gives 1, rock-b twice gives 2, and rock-far gives
    // 0, a total of 3.
    DestroyObjectChunkGoal& second = Goal("goal-2", {"rock-a", "rock-b", "rock-b", "rock-far"});
    DestroyObjectChunkGoal& none = Goal("goal-none", {"rock-missing"});
    Handler();

    EXPECT_EQ(first.TotalDestructibleObjects(), 1);
    EXPECT_EQ(second.TotalDestructibleObjects(), 3) << "a GUID listed twice counts twice; the far rock is not the chunk's";
    EXPECT_EQ(none.TotalDestructibleObjects(), 0);
    // A total of 0 is met from the start. This happens without events, as the journal below has no
    // line for goal-none.
    EXPECT_TRUE(none.CheckCompletion()) << "nothing of its list exists: done at once";

    Destroy(*a);
    EXPECT_TRUE(first.CheckCompletion());
    EXPECT_EQ(second.Destroyed(), 0) << "one destruction counts for one goal";
    // goal-2 lists rock-a as well and is open, but stays at 0: the rock was let go after its first
    // destruction.
    Destroy(*a);  // no longer heard
    // Brings goal-2 to 1 of 3, so it reports progress and no completion. The double entry of
    // rock-b raises the total, not what one destruction is worth.
    Destroy(*b);
    EXPECT_EQ(second.Destroyed(), 1);
    EXPECT_EQ(journal, (std::vector<std::string>{"progress goal-1", "completed goal-1", "progress goal-2"}));
}

TEST_F(DestroyGoalsTest, CameraTargetsAreTheGoalsLivingListedObjects) {
    DestructibleObject* a = Rock("rock-a", chunk);
    Rock("rock-dead", chunk, 0.0f);
    DestructibleObject* b = Rock("rock-b", chunk);
    Goal("goal-1", {"rock-b", "rock-dead", "rock-a"});
    Handler();
    // The order is that of the goal's list, rock-b before rock-a, and not that of creation; the
    // dead rock between them is left out.
    EXPECT_EQ(handler->ProvideCameraTargets(SerializableGuid("goal-1")), (std::vector<ICameraFocusable*>{b, a}));
    EXPECT_TRUE(handler->ProvideCameraTargets(SerializableGuid("goal-x")).empty());
}

// ---- scene-object goals ----

class SceneObjectGoalsTest : public PlaceGoalsFixture {
protected:
    // Builds a box from a template with two states, "Closed" and "Open", each with a child object
    // of the same name.
    SceneStateChangableObject* Box(const std::string& id, Engine::GameObject* parent) {
        std::string text = R"({"name": "Box", "components": [
            {"$type": "Tundralis.SceneStateChangableObject", "fields": {"_id": ")" + id + R"(", "_upgradableId": "LockedChest",
             "_states": ["Closed", "Open"]}}],
            "children": [{"name": "Closed", "components": [{"$type": "Tundralis.UpgradableObjectLevel"}]},
                         {"name": "Open", "components": [{"$type": "Tundralis.UpgradableObjectLevel"}]}]})";
        // The id is part of the file name, so each box has a template of its own and the second
        // does not overwrite the first. The file must be written before it is loaded.
        camera.host.WriteContent("templates/Box" + id + ".json", text);
        Engine::GameObject* object = camera.host.GetRuntime().Instantiate(camera.host.GetRuntime().LoadTemplate("Box" + id));
        // Parented before the handler's Init, which looks for boxes below the chunk.
        if (parent != nullptr) object->GetTransform().SetParent(&parent->GetTransform());
        auto* box = object->GetComponent<SceneStateChangableObject>();
        box->Init(models);
        return box;
    }
    SceneObjectsChunkGoal& Goal(const std::string& id, std::vector<std::string> listed) {
        auto settings = std::make_unique<SceneObjectsChunkGoalSettings>();
        std::vector<SerializableGuid> ids;
        for (const std::string& guid : listed) ids.emplace_back(guid);
        settings->SetSceneObjectsGuids(std::move(ids));
        return MakeGoal<SceneObjectsChunkGoal>(id, std::move(settings));
    }
    SceneObjectsChunkGoalHandler& Handler() {
        if (handler == nullptr) {
            handler = chunk->AddComponent<SceneObjectsChunkGoalHandler>();
            // As with the other handlers, the boxes and goals made before this call are the ones
            // it works with.
            handler->Init(models, All());
        }
        return *handler;
    }

    SceneObjectsChunkGoalHandler* handler = nullptr;
};

constexpr const char* BoxA = "0b0b0b0b-aaaa-4aaa-8aaa-00000000000a";
constexpr const char* BoxB = "0b0b0b0b-bbbb-4bbb-8bbb-00000000000b";

TEST_F(SceneObjectGoalsTest, AFinishedObjectCountsForTheFirstOpenGoalListingItAndAnEmptyListIsDoneAtOnce) {
    SceneStateChangableObject* a = Box(BoxA, chunk);
    SceneStateChangableObject* b = Box(BoxB, chunk);
    SceneObjectsChunkGoal& first = Goal("goal-1", {BoxA});
    SceneObjectsChunkGoal& second = Goal("goal-2", {BoxA, BoxB});
    // An empty list needs no finished object, so the goal is complete as soon as the handler has
    // been set up.
    SceneObjectsChunkGoal& empty = Goal("goal-empty", {});
    Handler();
    EXPECT_TRUE(empty.CheckCompletion());
    // Two boxes, although BoxA is listed by two goals: each object is held once.
    EXPECT_EQ(handler->SceneUpgradablesObjects().size(), 2u);

    // Takes the box straight to "Open", its last state. Both goals list it, and goal-1, made
    // first, takes the count.
    a->ForceMaxUpgrade();
    EXPECT_TRUE(first.CheckCompletion());
    EXPECT_EQ(second.ObjectsInteracted(), 0);
    // BoxA is on this goal's list too but is finished, so BoxB alone is left for the camera.
    EXPECT_EQ(handler->ProvideCameraTargets(SerializableGuid("goal-2")), (std::vector<ICameraFocusable*>{b}))
        << "an object in its last state is no target";
    // goal-2 ends at 1 of 2: BoxA was spent on goal-1 and does not count a second time.
    b->ForceMaxUpgrade();
    EXPECT_EQ(second.ObjectsInteracted(), 1);
    EXPECT_EQ(second.TotalObjects(), 2) << "the total stays the list's length";
}

}  // namespace ChunkPlaceGoalsTestsLocal
}  // namespace ExpeditionsTests
