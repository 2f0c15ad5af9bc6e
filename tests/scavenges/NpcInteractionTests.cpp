/*
 * Loads small scenes holding NPCs and checks their interaction points, camera focus, boarding of a
 * rescue vehicle, and the model that passes the avatar's interaction events on to the points. A
 * test names an NPC class and, per point, the behaviour classes as strings; Init, called directly
 * or by the model's LoadSync, turns those names into objects, so a point has no behaviours before
 * it. The test behaviours write to a shared journal and can be reached through a list of live
 * instances, so an expected entry such as "c0 start" proves which behaviour acted and in what
 * order. Completion travels the other way, from the behaviours to the point's event, which the
 * fixture records.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/Guid.h"
#include "platform/core/Transform.h"
#include "player/character/Character.h"
#include "player/character/CharacterInteractionModel.h"
#include "scavenges/npc/ISavedNpcVehicle.h"
#include "scavenges/npc/NpcBehaviorModel.h"
#include "scavenges/npc/StoryExpeditionNpc.h"
#include "spine/gameplay/GameplaySceneContext.h"
#include "spine/scenes/ScenesModel.h"
#include "tests/scavenges/NpcFixture.h"
#include "tests/support/CaseNames.h"

namespace NpcTests {
namespace NpcInteractionTestsLocal {

using Tundralis::Gameplay::StoryExpeditionNpc;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class NpcInteractionTest : public NpcTest {
public:
    // Records every completion of the point.
    void Watch(NpcInteraction& point) {
        // The callback writes into this fixture, so the subscription is stored in the fixture too
        // and lasts beyond this call. Ids are kept as text so that they compare directly with the
        // point constants.
        subscriptions.emplace_back(point.Completed, [this](Brask::Guid id) { completions.push_back(id.ToString()); });
    }
    std::vector<std::string> completions;
    // Declared after completions and therefore destroyed before it, so the list the callbacks
    // write to outlives the subscriptions.
    std::vector<Engine::Subscription> subscriptions;
};

// A behaviour name that resolves to no class is dropped during Init without an exception, unlike a
// class of the wrong kind, which throws. The point is then left with an empty list, and starting
// it must not count as all behaviours being complete.
TEST_F(NpcInteractionTest, APointWithoutBehavioursStartsAndEndsNothingAndSkipsUnknownNames) {
    BaseNPC* npc = Load("Tundralis.Gameplay.BaseNPC", {{PointA, {"Tests.Npc.NoSuchBehaviour"}}});
    npc->Init(models);
    NpcInteraction* point = Point(0);
    Watch(*point);
    point->StartInteracting();
    point->EndInteracting();
    EXPECT_THAT(point->Behaviours(), IsEmpty());
    EXPECT_THAT(Journal(), IsEmpty());
    EXPECT_THAT(completions, IsEmpty());
}

// The point waits for the two completable behaviours only. The look behaviour in its list is never
// completed here, yet the point still raises its event.
TEST_F(NpcInteractionTest, CompletesOnceEveryBehaviourHasCompletedAndAgainAfterARestartedOne) {
    BaseNPC* npc = Load("Tundralis.Gameplay.BaseNPC",
                        {{PointA, {"Tests.Npc.Completable", "Tests.Npc.Completable", "Tundralis.Gameplay.NpcLookBehaviour"}}});
    npc->Init(models);
    NpcInteraction* point = Point(0);
    Watch(*point);
    // Two instances from three names, because only the completable class enters itself in this
    // list.
    ASSERT_EQ(CompletableBehaviour::All().size(), 2u);
    CompletableBehaviour& first = *CompletableBehaviour::All()[0];
    CompletableBehaviour& second = *CompletableBehaviour::All()[1];

    point->StartInteracting();
    first.Complete();
    EXPECT_THAT(completions, IsEmpty());
    second.Complete();
    EXPECT_THAT(completions, ElementsAre(PointA));

    // A new start clears only that behaviour's mark; completing it again completes the point again.
    first.TryStart();
    EXPECT_FALSE(first.IsCompleted());
    // second still has its mark from the first round, so this one completion is enough to make the
    // set whole and raise the event again.
    first.Complete();
    EXPECT_THAT(completions, ElementsAre(PointA, PointA));
}

TEST_F(NpcInteractionTest, StartsAndEndsItsBehavioursInListOrder) {
    BaseNPC* npc = Load("Tundralis.Gameplay.BaseNPC", {{PointA, {"Tests.Npc.Completable", "Tests.Npc.Completable"}}});
    npc->Init(models);
    Point(0)->StartInteracting();
    Point(0)->EndInteracting();
    // Ending runs in the same order as starting, not in reverse.
    EXPECT_THAT(Journal(), ElementsAre("c0 start", "c1 start", "c0 end", "c1 end"));
}

// A behaviour's constructor is matched against the actual class of the NPC, so one that asks for a
// survivor cannot be built for a plain expedition NPC and Init throws.
TEST_F(NpcInteractionTest, ABehaviourTypedOnTheSurvivorFitsOnlyASurvivor) {
    BaseNPC* plain = Load("Tundralis.Gameplay.ExpeditionNPC", {{PointA, {"Tests.Npc.SurvivorOnly"}}});
    try {
        plain->Init(models);
        FAIL() << "a survivor's behaviour was made on a plain expedition NPC";
    } catch (const Engine::TypeError& error) {
        // The message is pinned through the second argument type and at its closing characters.
        // What is listed between the two is left open.
        EXPECT_THAT(error.what(), HasSubstr("Constructor on 'Tests.Npc.SurvivorOnly' not found with provided arguments "
                                            "(Tundralis.Gameplay.ExpeditionNPC, Tundralis.Gameplay.NpcInteraction, "));
        EXPECT_THAT(error.what(), ::testing::EndsWith(")."));
    }
    EXPECT_THAT(Point(0)->Behaviours(), IsEmpty());

    // Point(0) is looked up anew after this load and now gives the survivor's point.
    BaseNPC* survivor = Load("Tundralis.Gameplay.StoryExpeditionNpc", {{PointA, {"Tests.Npc.SurvivorOnly"}}});
    survivor->Init(models);
    EXPECT_EQ(Point(0)->Behaviours().size(), 1u);
}

// The exception leaves Init half done. What was built before the bad name stays, while the rest of
// that point's list and the points after it are never reached.
TEST_F(NpcInteractionTest, AClassThatIsNoBehaviourStopsTheNpcsInitAtThatPoint) {
    BaseNPC* npc = Load("Tundralis.Gameplay.BaseNPC",
                        {{PointA, {"Tests.Npc.Completable", "Tests.Npc.NotABehaviour", "Tests.Npc.Completable"}},
                         {PointB, {"Tests.Npc.Completable"}}});
    try {
        npc->Init(models);
        FAIL() << "a class that is no behaviour was accepted";
    } catch (const Engine::TypeError& error) {
        EXPECT_STREQ(error.what(),
                     "TargetType Tests.Npc.NotABehaviour does not implements or inherits Tundralis.Gameplay.INpcBehaviour");
    }
    // Only the first of PointA's three names became a behaviour: the second threw, so the valid
    // third one was not tried.
    EXPECT_EQ(Point(0)->Behaviours().size(), 1u);
    EXPECT_THAT(Point(1)->Behaviours(), IsEmpty());
}

TEST_F(NpcInteractionTest, InitAgainDisposesTheEarlierBehaviours) {
    BaseNPC* npc = Load("Tundralis.Gameplay.BaseNPC", {{PointA, {"Tests.Npc.Completable"}}});
    npc->Init(models);
    npc->Init(models);
    // The second Init disposes the first behaviour and builds a fresh one, without an end entry,
    // since nothing had been started.
    EXPECT_THAT(Journal(), ElementsAre("c0 dispose"));
    EXPECT_EQ(CompletableBehaviour::All().size(), 1u);
}

// Points and NPCs can both be found by id while they exist. Destroying a point has to take it out
// of the registry and dispose its behaviours in list order, or a lookup would return a dead
// object.
TEST_F(NpcInteractionTest, DestroyingThePointUnregistersItAndDisposesItsBehaviours) {
    BaseNPC* npc = Load("Tundralis.Gameplay.BaseNPC", {{PointA, {"Tests.Npc.Completable", "Tests.Npc.Completable"}}});
    npc->Init(models);
    EXPECT_EQ(Tundralis::SceneObjectsRegistry::GetGuidOwner<NpcInteraction>(PointA, true), Point(0));
    EXPECT_EQ(Tundralis::SceneObjectsRegistry::GetGuidOwner<BaseNPC>(NpcId, true), npc);
    Engine::Destroy(Point(0)->GetGameObject());
    // The frame step lets the requested destruction take place before the registry and the journal
    // are read.
    host.StepFrames(1);
    EXPECT_EQ(Tundralis::SceneObjectsRegistry::GetGuidOwner<NpcInteraction>(PointA, true), nullptr);
    EXPECT_THAT(Journal(), ElementsAre("c0 dispose", "c1 dispose"));
    EXPECT_THAT(CompletableBehaviour::All(), IsEmpty());
}

// The first two values after the name are the input, the last three the expected outcome.
struct InteractabilityCase {
    const char* name;
    // Goes into the point's scene data as the third part of its description, after the id and the
    // behaviour names.
    bool endFlag;
    bool value;
    bool markerShown;
    bool lockedShown;
    bool endsBehaviours;
};

class NpcInteractabilityTest : public NpcInteractionTest, public ::testing::WithParamInterface<InteractabilityCase> {};

// The two marker objects are opposites: one shows while the point is on, the other while it is
// off. StartInteracting is never called, so an end entry in the journal can come only from the
// switch itself.
TEST_P(NpcInteractabilityTest, SwitchesTheMarkersAndEndsOnlyWhenAskedTo) {
    const InteractabilityCase& c = GetParam();
    BaseNPC* npc = Load("Tundralis.Gameplay.BaseNPC", {{PointA, {"Tests.Npc.Completable"}, c.endFlag}});
    npc->Init(models);
    Point(0)->SetInteractability(c.value);
    EXPECT_EQ(Point(0)->IsInteractable(), c.value);
    EXPECT_EQ(Active("Npc/Point0/Marker"), c.markerShown);
    EXPECT_EQ(Active("Npc/Point0/Locked"), c.lockedShown);
    // Switching on never starts anything; off with the flag ends even without a running interaction.
    if (c.endsBehaviours) EXPECT_THAT(Journal(), ElementsAre("c0 end"));
    else EXPECT_THAT(Journal(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Cases, NpcInteractabilityTest,
                         ::testing::Values(InteractabilityCase{"OffWithEndFlag", true, false, false, true, true},
                                           InteractabilityCase{"OffWithoutEndFlag", false, false, false, true, false},
                                           InteractabilityCase{"OnWithEndFlag", true, true, true, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct FocusCase {
    const char* name;
    const char* npcClass;
    // Written into the NPC's scene data; when true, the NPC leaves the animator flag alone on both
    // reaching and leaving.
    bool customFocusEvent;
    // The animator flag expected right after the camera has reached the NPC.
    bool afterReach;
};

class NpcFocusTest : public NpcInteractionTest, public ::testing::WithParamInterface<FocusCase> {};

TEST_P(NpcFocusTest, TheCameraReachingAndLeavingSetsInterupt) {
    const FocusCase& c = GetParam();
    // The extra text is spliced in behind the NPC's other fields, hence its leading comma.
    BaseNPC* npc = Load(c.npcClass, {}, std::string(R"(, "_hasCustomFocusEvent": )") + (c.customFocusEvent ? "true" : "false"));
    auto* target = Tundralis::SceneObjectsRegistry::GetInterfaceGuidOwner<Tundralis::Expeditions::IFocusableTarget>(NpcId, true);
    ASSERT_EQ(target, static_cast<Tundralis::Expeditions::IFocusableTarget*>(npc));
    target->OnFocusTargetReached();
    EXPECT_EQ(Bool("Interupt"), c.afterReach);
    // Set by hand so that leaving has something to clear in each case, including the one where
    // reaching did not set it.
    Animator()->SetBool("Interupt", true);
    target->OnUnFocus();
    // Without a custom event, leaving clears the flag. With one, the value set by hand survives,
    // so the expectation equals the input.
    EXPECT_EQ(Bool("Interupt"), c.customFocusEvent);
}

INSTANTIATE_TEST_SUITE_P(Cases, NpcFocusTest,
                         ::testing::Values(FocusCase{"PlainNpc", "Tundralis.Gameplay.BaseNPC", false, true},
                                           FocusCase{"Survivor", "Tundralis.Gameplay.StoryExpeditionNpc", false, true},
                                           FocusCase{"SurvivorWithItsOwnFocusEvent",
                                                     "Tundralis.Gameplay.StoryExpeditionNpc", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The expedition's vehicle as a rescued NPC boards it.
class FakeVehicle : public Engine::Component, public Tundralis::Gameplay::ISavedNpcVehicle {
public:
    Engine::Transform* NpcSavedPlace() const override { return seat; }
    void RemoveRsourcesFromSled() override { ++sledEmptied; }
    // Borrowed from the seat object and null until the test sets it after adding the component.
    Engine::Transform* seat = nullptr;
    // A count rather than a flag, so that emptying the sled twice would show.
    int sledEmptied = 0;
};

TEST_F(NpcInteractionTest, ASavedSurvivorSitsOnTheVehicleSeatAndEmptiesTheSled) {
    auto* survivor = Load<StoryExpeditionNpc>("Tundralis.Gameplay.StoryExpeditionNpc", {});
    // With no vehicle reference yet, saving must leave the NPC unsaved. The same call is repeated
    // below once the vehicle is known.
    survivor->SaveNpc();
    EXPECT_FALSE(Bool("Saved"));

    Engine::GameObject* vehicleObject = Engine::GameObject::Create("Vehicle");
    vehicleObject->GetTransform().SetPosition({5.0f, 0.0f, 0.0f});
    Engine::GameObject* seat = Engine::GameObject::Create("Seat");
    seat->GetTransform().SetParent(&vehicleObject->GetTransform(), false);
    seat->GetTransform().SetLocalPosition({0.0f, 1.0f, -1.0f});
    auto* vehicle = vehicleObject->AddComponent<FakeVehicle>();
    vehicle->seat = &seat->GetTransform();
    Engine::Transform& body = scene->FindByPath("Npc/Body")->GetTransform();
    // Moved off the origin so that the reset to local zero on the seat can be seen.
    body.SetLocalPosition({3.0f, 0.0f, 3.0f});
    survivor->SetVehicleReference(vehicle);
    survivor->SaveNpc();

    EXPECT_EQ(body.GetParent(), &seat->GetTransform());
    EXPECT_EQ(body.GetLocalPosition(), glm::vec3(0.0f));
    // The vehicle at (5, 0, 0) plus the seat's offset (0, 1, -1) gives (5, 1, -1); the body adds
    // nothing of its own.
    EXPECT_EQ(body.GetPosition(), glm::vec3(5.0f, 1.0f, -1.0f));
    EXPECT_TRUE(Bool("Saved"));
    // One, although SaveNpc ran twice: the first call had no vehicle to empty.
    EXPECT_EQ(vehicle->sledEmptied, 1);
}

// Some other interactable of the scene.
class FakeInteractable : public Engine::Component, public Tundralis::Gameplay::IInteractable {
public:
    // Being switched on, it can be passed over only because it is not an NPC point.
    bool IsInteractable() const override { return true; }
};

// The story scenes' NPC model over the avatar's interaction events.
class NpcBehaviorModelTest : public NpcInteractionTest {
public:
    // After the scene load, which frees the objects made before it.
    void MakeAvatar() {
        character = Engine::GameObject::Create("Avatar")->AddComponent<Tundralis::Gameplay::Character>();
        character->Init(100.0f);
        interaction = std::make_unique<Tundralis::Gameplay::CharacterInteractionModel>(*character);
        // Registered by reference while the fixture keeps ownership. This has to happen before a
        // test builds its NpcBehaviorModel, which finds the interaction model through models.
        models.Add(*interaction);
    }
    Tundralis::Gameplay::Character* character = nullptr;
    std::unique_ptr<Tundralis::Gameplay::CharacterInteractionModel> interaction;
};

// No test code calls Init here, so the behaviour found after LoadSync proves that the model
// initialised the NPC.
TEST_F(NpcBehaviorModelTest, InitialisesTheNpcsOnLoadAndForwardsOnlyInteractablePoints) {
    Load("Tundralis.Gameplay.BaseNPC", {{PointA, {"Tests.Npc.Completable"}}});
    MakeAvatar();
    Tundralis::Gameplay::NpcBehaviorModel model(models);
    model.LoadSync();
    ASSERT_EQ(Point(0)->Behaviours().size(), 1u);

    interaction->InteractionStarted.Raise(*Point(0));
    interaction->InteractionEnded.Raise(*Point(0));
    // The point has no end flag, so switching it off adds no journal entry; the two raises that
    // follow are dropped because it is off.
    Point(0)->SetInteractability(false);
    interaction->InteractionStarted.Raise(*Point(0));
    interaction->InteractionEnded.Raise(*Point(0));
    EXPECT_THAT(Journal(), ElementsAre("c0 start", "c0 end"));

    // Another interactable is none of the model's business.
    interaction->InteractionStarted.Raise(*character->GetGameObject()->AddComponent<FakeInteractable>());
    model.Dispose();
    // Switched on again so that the silence afterwards can come only from the disposed model and
    // not from a closed point.
    Point(0)->SetInteractability(true);
    interaction->InteractionStarted.Raise(*Point(0));
    EXPECT_THAT(Journal(), ElementsAre("c0 start", "c0 end"));
}

TEST_F(NpcBehaviorModelTest, AnNpcThatCannotBeBuiltIsLoggedAndTheOthersStillWork) {
    // A sibling of the first NPC in the scene text, again with a leading comma because it is
    // appended to an existing list.
    const std::string second = R"(, {"name": "Other", "components": [
        {"$type": "Tundralis.Gameplay.BaseNPC", "fields": {"_id": "9d9d9d9d-3333-4333-8333-000000000003", "_interactions": ["Other/Point"]}}],
        "children": [{"name": "Point", "components": [{"$type": "Tundralis.Gameplay.NpcInteraction", "fields": {
            "_id": ")" + std::string(PointB) + R"(", "_behaviourTypes": {"assemblyQualifiedNames": ["Tests.Npc.Completable"]}}}]}]})";
    Load("Tundralis.Gameplay.ExpeditionNPC", {{PointA, {"Tests.Npc.SurvivorOnly"}}}, "", "animation/Npc.controller.json", second);
    MakeAvatar();
    Tundralis::Gameplay::NpcBehaviorModel model(models);
    model.LoadSync();
    // Init throws this error when called directly. LoadSync catches it for the one NPC, logs it
    // and goes on to the next.
    EXPECT_TRUE(braskLog.ContainsSubstring(Engine::LogLevel::Error, "Constructor on 'Tests.Npc.SurvivorOnly' not found"));
    auto* other = scene->FindByPath("Other/Point")->GetComponent<NpcInteraction>();
    EXPECT_EQ(other->Behaviours().size(), 1u);
}

}  // namespace NpcInteractionTestsLocal
}  // namespace NpcTests
