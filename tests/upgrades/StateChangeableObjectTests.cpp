/*
 * Drives a scene object with numbered states through its steps, timer, restores, story lock and
 * pooled spawning. Make builds a root with state children and a scripted behaviour, activates it,
 * initialises it and then subscribes to its events. A test raises the behaviour's requests or
 * calls the object, and reads back the state index, the counted finishes, the navmesh boxes and
 * the analytics claims. The object registry and the clock are shared by the whole process, so the
 * fixture resets them. The last test stands apart and checks the settings table.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "composition/taskobjects/ObjectTaskLocker.h"
#include "framework/BraskLogCapture.h"
#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "scavenges/content/IStateChangeableObjectBehaviour.h"
#include "sdk/analytics/IUpgradeAnalytics.h"
#include "spine/models/IModelsHolder.h"
#include "spine/models/ModelBase.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "tests/support/TestHost.h"
#include "upgrades/StateChangeableObject.h"
#include "upgrades/StatefullObjectsSettings.h"
#include "upgrades/UpgradableObjectLevel.h"

namespace UpgradesTests {
namespace StateChangeableObjectTestsLocal {

using namespace Tundralis;

// A behaviour that asks for steps when told to and records what the object asked of it.
class ScriptedBehaviour : public Engine::Component, public IStateChangeableObjectBehaviour {
public:
    bool IsUpgraded() const override { return upgraded; }
    void SetIsUpgraded(bool value) override { upgraded = value; }
    // Agrees to an interaction unconditionally, so when the object answers false the refusal is
    // its own, from the final state or a lock.
    bool TryStartInteract() override { return true; }
    void ForceInteractWindow() override { calls.push_back("window"); }
    void EndInteraction() override {}
    Engine::Event<bool>& StateChangeRequested() override { return requests; }
    Brask::UICore::UIOwner* UIOwner() const override { return nullptr; }
    void Dispose() override {}
    void OnLoadedWithAllStateFinished() override { calls.push_back("loaded final"); }

    Engine::Event<bool> requests;
    std::vector<std::string> calls;
    bool upgraded = false;
};

class AnalyticsModel : public ModelBase, public IUpgradeAnalytics {
public:
    void AddUpgradeStart(const UpgradeStartEvent&) override {}
    // Keeps just the item name, which is enough to count claims and to see which object made them.
    void AddUpgradeClaim(const UpgradeClaimEvent& event) override { claims.push_back(event.Item); }
    void AddUpgradeTimeSkipped(const UpgradeTimeSkippedEvent&) override {}
    std::vector<std::string> claims;
};

class Holder : public IModelsHolder {
public:
    explicit Holder(IModel& model) : _model(model) {}
    // Lookup by type finds nothing on purpose. The analytics model can be reached through
    // EnumerateModels alone, so a recorded claim shows that the object searched the list.
    IModel* GetModelByType(std::type_index, bool) override { return nullptr; }
    bool HasModelOfType(std::type_index) const override { return false; }
    std::vector<IModel*> EnumerateModels() const override { return {&_model}; }
    float GetProgress() const override { return 1.0f; }

private:
    IModel& _model;
};

constexpr auto FirePit = UpgradableObjectId::FirePit1;

class StateChangeableObjectTest : public ::testing::Test {
protected:
    StateChangeableObjectTest() { SceneObjectsRegistry::Clear(); }
    ~StateChangeableObjectTest() override {
        SceneObjectsRegistry::Clear();
        // One test sets a fixed time, which would otherwise carry over into the tests that follow.
        Engine::Clock::UseDeviceClock();
    }

    // `states` state objects, the first shown; state i has a solid 2 m box at x = 10 i.
    SceneStateChangableObject* Make(int states, bool colliders = true) {
        auto* root = Engine::GameObject::Create("FirePit");
        // The root stays inactive until the guid, states and behaviour are in place, so activation
        // meets a complete object instead of a half-built one.
        root->SetActive(false);
        std::vector<UpgradableObjectLevel*> levels;
        for (int i = 0; i < states; ++i) {
            auto* state = Engine::GameObject::Create("State" + std::to_string(i), &root->GetTransform());
            // State i spans x from 10i - 1 to 10i + 1. The gaps between boxes let a test tell from
            // the bounds which states were counted.
            state->GetTransform().SetPosition({10.0f * static_cast<float>(i), 0, 0});
            state->SetActive(i == 0);
            if (colliders) state->AddComponent<Engine::BoxCollider>()->SetSize({2, 2, 2});
            levels.push_back(state->AddComponent<UpgradableObjectLevel>());
        }
        behaviour = root->AddComponent<ScriptedBehaviour>();
        auto* object = root->AddComponent<SceneStateChangableObject>();
        object->SetGuid("guid-" + std::to_string(states));
        object->SetUpgradableIdValue(FirePit);
        object->SetStates(levels);
        object->SetBehaviourObject(root);
        root->SetActive(true);
        object->OnInit(settings, holder);
        // Subscribed after OnInit, so whatever the object raises while it is being initialised is
        // not counted in finishes or navmeshBoxes.
        finished = Engine::Subscription(object->AllStatesFinished(), [this](ISceneStateChangableObject&) { ++finishes; });
        navmesh = Engine::Subscription(object->OnUpdateNavmesh(), [this](const Engine::Bounds& box, Engine::Object*) {
            navmeshBoxes.push_back(box);
        });
        return object;
    }

    Tests::TestHost host;
    StateChangeableObjectSettings settings{"Fire pit", 90.9f, "Sprites/FirePit", {}};
    // Declared before the holder, which keeps a reference to it.
    AnalyticsModel analytics;
    Holder holder{analytics};
    ScriptedBehaviour* behaviour = nullptr;
    Engine::Subscription finished;
    Engine::Subscription navmesh;
    int finishes = 0;
    std::vector<Engine::Bounds> navmeshBoxes;
};

// Index 0 is already the last state here, so there is nothing left to step to, although the
// behaviour would accept the interaction.
TEST_F(StateChangeableObjectTest, ASingleStateObjectIsFinalFromTheStart) {
    SceneStateChangableObject* object = Make(1);
    EXPECT_TRUE(object->MaxState());
    EXPECT_FALSE(object->IsInteractable());
    EXPECT_FALSE(object->TryStartInteract());
}

TEST_F(StateChangeableObjectTest, TheBehavioursStepsReachTheEndOnceAndThenMoveNothing) {
    SceneStateChangableObject* object = Make(3);
    // With three states, two requests lead from index 0 to 2, the end. The step to index 1 reports
    // nothing; the finish, the claim and the navmesh update come once, with the last state.
    behaviour->requests.Raise(true);
    EXPECT_EQ(object->CurrentStateIndex(), 1);
    EXPECT_TRUE(object->IsInteractable());
    behaviour->requests.Raise(true);
    behaviour->requests.Raise(true);  // after the end the behaviour is no longer heard
    EXPECT_EQ(object->CurrentStateIndex(), 2);
    EXPECT_FALSE(object->IsInteractable());
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(analytics.claims, std::vector<std::string>{"FirePit1"});
    // The footprint grew over every state shown: x from -1 to 21.
    ASSERT_EQ(navmeshBoxes.size(), 1u);
    // The boxes cover -1 to 1, 9 to 11 and 19 to 21. The minimum of -1 shows that the first state
    // still counts although a later one has replaced it.
    EXPECT_FLOAT_EQ(navmeshBoxes[0].GetMin().x, -1.0f);
    EXPECT_FLOAT_EQ(navmeshBoxes[0].GetMax().x, 21.0f);
    // Forcing the last state again finishes again.
    object->ForceMaxUpgrade();
    EXPECT_EQ(finishes, 2);
    EXPECT_EQ(analytics.claims.size(), 2u);
}

TEST_F(StateChangeableObjectTest, TheTimerEndsInWholeSecondsAfterNow) {
    Engine::Clock::Set(1'800'000'000);
    SceneStateChangableObject* object = Make(3);
    // The settings ask for 90.9 s. The fraction is dropped, so the end is 1,800,000,000 + 90 and
    // not + 91.
    object->UpgradeRequestedOnProgressState();
    EXPECT_EQ(object->ObjectData()->UpgradeDoneTime(), 1'800'000'090);
    EXPECT_TRUE(object->ObjectData()->AreAllRequiredItemsApplied());  // nothing is required
}

struct RestoreCase {
    const char* name;
    int states;
    int saved;
    int restored;
    // What the behaviour is expected to hear over two restores, which is why entries come in
    // pairs; navmeshUpdates counts both runs too.
    std::vector<std::string> behaviourCalls;
    size_t navmeshUpdates;
};

// Lets GoogleTest print a case by its name; without it a struct like this is shown as raw bytes.
void PrintTo(const RestoreCase& c, std::ostream* out) { *out << c.name; }

class StateChangeableRestores : public StateChangeableObjectTest, public ::testing::WithParamInterface<RestoreCase> {};

TEST_P(StateChangeableRestores, PutTheSavedStateBackWithoutFinishing) {
    SceneStateChangableObject* object = Make(GetParam().states);
    ChangeableObjectSaveData record;
    record.Id = object->ObjectId();
    record.CurrentStateIndex = GetParam().saved;
    record.AppliedItems = {{ItemId::Wood, 4}};
    record.UpgradeDoneTime = 1'700'000'000;
    record.UpgradeProcessDone = true;
    // The same record goes in twice. Four wood must stay four, and with four states the saved
    // index 2 must lead to 1 both times.
    object->SetupWithData(record);
    object->SetupWithData(record);  // twice: the amounts are set, not added
    EXPECT_EQ(object->CurrentStateIndex(), GetParam().restored);
    EXPECT_EQ(object->ObjectData()->GetAppliedItemsCount(ItemId::Wood), 4);
    EXPECT_EQ(object->ObjectData()->UpgradeDoneTime(), 1'700'000'000);
    EXPECT_TRUE(behaviour->upgraded);
    EXPECT_EQ(behaviour->calls, GetParam().behaviourCalls);
    EXPECT_EQ(navmeshBoxes.size(), GetParam().navmeshUpdates);
    EXPECT_EQ(finishes, 0);
    EXPECT_TRUE(analytics.claims.empty());
    // Saving after a load writes the corrected index, so a saved 9 with three states is stored as
    // 2 from then on.
    EXPECT_EQ(object->GetSavableData().CurrentStateIndex, GetParam().restored);
}

// The result depends on the saved index and on the number of states. Index 2 is final with three
// states, steps back to 1 with four, and stays with five. Ending at 1 reopens the window, and
// ending at the last state reports the load as final and updates the navmesh. An index of 9 with
// three states is cut to 2.
INSTANTIATE_TEST_SUITE_P(
    States, StateChangeableRestores,
    ::testing::Values(RestoreCase{"FourStatesAtTwoGoBackToOne", 4, 2, 1, {"window", "window"}, 0},
                      RestoreCase{"ThreeStatesAtTwoAreFinal", 3, 2, 2, {"loaded final", "loaded final"}, 2},
                      RestoreCase{"FiveStatesAtTwoStay", 5, 2, 2, {}, 0},
                      RestoreCase{"AtOneTheWindowReopens", 3, 1, 1, {"window", "window"}, 0},
                      RestoreCase{"AnIndexPastTheStatesIsClamped", 3, 9, 2, {"loaded final", "loaded final"}, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StateChangeableObjectTest, AMissingFootprintIsLoggedOnceAndTheUpdateStillReported) {
    Brask::BraskLogCapture log;
    SceneStateChangableObject* object = Make(2, false);
    int afterUpdates = 0;
    Engine::Subscription after(object->AfterUpdate, [&](StateChangeableObject&) { ++afterUpdates; });
    // Neither update finds a collider, so no box is reported, yet AfterUpdate is raised both
    // times. The error is logged for the first call and not repeated, which keeps repeated updates
    // from flooding the log.
    object->UpdateNavmesh();
    object->UpdateNavmesh();
    EXPECT_EQ(afterUpdates, 2);
    EXPECT_TRUE(navmeshBoxes.empty());
    EXPECT_EQ(log.Messages(Engine::LogLevel::Error),
              std::vector<std::string>{"[StateChangeableObject] No valid navmesh bounds. Object=FirePit, State=0, "
                                       "MaxState=False, ParentActive=False, Collider=null"});
    // An index outside the states is logged and otherwise ignored. The rotation is the identity,
    // as glm takes w first.
    object->RotateStateObject(5, glm::quat(1, 0, 0, 0));
    EXPECT_EQ(log.Messages(Engine::LogLevel::Error).back(), "RotateStateObject: Index 5 is out of range for states count 2");
}

TEST_F(StateChangeableObjectTest, TheStoryLockReachesTheObjectThroughItsLocker) {
    SceneStateChangableObject* object = Make(3);
    auto* lockerObject = Engine::GameObject::Create("Lock");
    auto* locker = lockerObject->AddComponent<ObjectTaskLocker>();
    // The calls go through the interface, the way code that knows nothing of states would lock the
    // object.
    IObjectLockableByTask* lockable = object;
    EXPECT_EQ(lockable->Locker(), nullptr);
    // The object is given the game object and finds the locker component on it; until then
    // Locker() is null.
    object->SetLockerObject(lockerObject);
    EXPECT_EQ(lockable->Locker(), locker);
    lockable->SetInteractability(false);
    EXPECT_FALSE(object->IsInteractable());
    EXPECT_FALSE(object->TryStartInteract());
    lockable->SetInteractability(true);
    EXPECT_TRUE(object->IsInteractable());
}

TEST_F(StateChangeableObjectTest, ASpawnedObjectTakesAFreshGuidEachSpawnAndStartsOverWhenReleased) {
    auto* root = Engine::GameObject::Create("Cache");
    root->SetActive(false);
    std::vector<UpgradableObjectLevel*> levels;
    for (int i = 0; i < 3; ++i)
        levels.push_back(Engine::GameObject::Create("State" + std::to_string(i), &root->GetTransform())->AddComponent<UpgradableObjectLevel>());
    auto* entity = root->AddComponent<StateChangableObjectEntity>();
    entity->SetStates(levels);
    root->SetActive(true);
    entity->OnEntitySpawned();
    // Copied, because the id changes with the next spawn and the old value is still needed for the
    // lookup and the comparison.
    const std::string first = entity->GetSavableData().Id;
    EXPECT_EQ(SceneObjectsRegistry::GetGuidOwner<StateChangeableObject>(first, true), entity);
    // Moves to index 1 first, so that the 0 after the release shows a real reset and not a state
    // that was never left.
    entity->ForceNextState();
    entity->OnEntityReleased();
    EXPECT_TRUE(entity->IsReadyToRelease());
    EXPECT_EQ(entity->CurrentStateIndex(), 0);
    // The release also gives up the guid. Otherwise a pooled object would still answer for an id
    // it no longer has.
    EXPECT_EQ(SceneObjectsRegistry::GetGuidOwner<StateChangeableObject>(first, true), nullptr);
    entity->OnEntitySpawned();
    EXPECT_NE(entity->GetSavableData().Id, first);
    EXPECT_FALSE(entity->IsReadyToRelease());
}

TEST(StatefullObjectsSettingsTest, AnObjectWithoutSettingsAnswersNoneAndIsLogged) {
    Brask::BraskLogCapture log;
    StatefullObjectsSettings table;
    table.Set(UpgradableObjectId::FirePit1, StateChangeableObjectSettings("Pit", 5.0f, "", {}));
    // A second entry for the same id doesn't overwrite the first. It leaves one error in the log,
    // and lookups go on answering "Pit".
    table.Set(UpgradableObjectId::FirePit1, StateChangeableObjectSettings("Second", 1.0f, "", {}));
    ASSERT_NE(table.TryGetSettingsForObject(UpgradableObjectId::FirePit1), nullptr);
    EXPECT_EQ(table.TryGetSettingsForObject(UpgradableObjectId::FirePit1)->Name(), "Pit");
    // An id without settings gives null, so callers must check the result. The log check below
    // expects this error after the one about the duplicate.
    EXPECT_EQ(table.TryGetSettingsForObject(UpgradableObjectId::WoodBurner), nullptr);
    EXPECT_EQ(log.Messages(Engine::LogLevel::Error),
              (std::vector<std::string>{"StatefullObjectsSettings lists FirePit1 twice; the first is kept",
                                        "There are no settings in StatefullObjectsSettings scriptable for upgradable of "
                                        "type WoodBurner"}));
}

}  // namespace StateChangeableObjectTestsLocal
}  // namespace UpgradesTests
