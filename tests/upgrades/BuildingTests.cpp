/*
 * Checks how a building switches between its inside and outside views as trigger events, locker
 * damage, deaths and camera focus reach it. The fixture builds the avatar and the house by hand,
 * leaving the house inactive until Activate() has passed its parts to Setup. Tests then call the
 * trigger handlers or raise the events directly, with no physics or real camera involved. Inside()
 * and Outside() read the result from the interior, the exterior and the building's own flag
 * together.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/physics/CharacterController.h"
#include "player/character/Character.h"
#include "player/character/Health.h"
#include "player/destructibles/DestructibleObject.h"
#include "tests/support/TestHost.h"
#include "upgrades/buildings/Building.h"
#include "upgrades/buildings/BuildingEntrance.h"
#include "upgrades/buildings/BuildingModel.h"
#include "world/camera/IGameplayCameraEvents.h"

namespace BuildingTestsLocal {

using Tundralis::Gameplay::Building;
using Tundralis::Gameplay::BuildingEntrance;
using Tundralis::Gameplay::BuildingExit;
using Tundralis::Gameplay::BuildingModel;
using Tundralis::Gameplay::Character;
using Tundralis::Gameplay::DestructibleObject;

// Has no camera behind it. The roof test raises the focus events inherited from the interface by
// hand, which makes the order of focus changes exact.
class FakeCamera final : public Tundralis::Gameplay::IGameplayCameraEvents {
public:
    bool Enabled() const override { return true; }
    void SetEnabled(bool) override {}
    Engine::VirtualCamera* FollowVirtualCamera() const override { return nullptr; }
};

// A building with two entrances, an exit, a locker, a roof and one task item,
// and the player character next to it.
class Buildings : public ::testing::Test {
protected:
    Buildings() {
        auto* avatar = Engine::GameObject::Create("Avatar");
        // The avatar is inactive while its components are added, so that Character wakes with the
        // controller and Health already beside it.
        avatar->SetActive(false);
        controller = avatar->AddComponent<Engine::CharacterController>();
        avatar->AddComponent<Tundralis::Gameplay::Health>();
        character = avatar->AddComponent<Character>();
        avatar->SetActive(true);

        auto* root = Engine::GameObject::Create("House");
        // Stays inactive past the end of the constructor, because the building gets its parts only
        // in Activate().
        root->SetActive(false);
        interior = Engine::GameObject::Create("Interior", &root->GetTransform());
        exterior = Engine::GameObject::Create("Exterior", &root->GetTransform());
        roof = Engine::GameObject::Create("Roof", &root->GetTransform());
        taskItem = Engine::GameObject::Create("Stove", &root->GetTransform());
        // Has no parent, so it lies outside the house and serves as a camera target that is not a
        // task item.
        other = Engine::GameObject::Create("Tree");
        front = Engine::GameObject::Create("Front", &root->GetTransform())->AddComponent<BuildingEntrance>();
        back = Engine::GameObject::Create("Back", &root->GetTransform())->AddComponent<BuildingEntrance>();
        door = Engine::GameObject::Create("Door", &root->GetTransform())->AddComponent<BuildingExit>();
        building = root->AddComponent<Building>();
    }

    // Call once at the start of a test, after creating any lockers. Setup comes before activation
    // so that the building wakes with its doors, lockers, roof and task items known.
    void Activate(std::vector<DestructibleObject*> lockers = {}) {
        building->Setup(interior, exterior, {front, back}, {door}, std::move(lockers), roof, {&taskItem->GetTransform()});
        building->GetGameObject()->SetActive(true);
    }
    // Makes an obstacle with 10 health. Health and guid are set while the object is inactive, so
    // they are in place when it wakes.
    DestructibleObject* Locker() {
        auto* object = Engine::GameObject::Create("Planks");
        object->SetActive(false);
        object->AddComponent<Tundralis::Gameplay::Health>()->Init(10.0f);
        auto* locker = object->AddComponent<DestructibleObject>();
        locker->SetGuid("planks");
        object->SetActive(true);
        return locker;
    }
    // Not the plain opposite of Outside(): if only one of the objects or the flag has switched,
    // both return false, so a half-finished change fails either check.
    bool Inside() const { return interior->IsActiveSelf() && !exterior->IsActiveSelf() && building->IsCharacterInside(); }
    bool Outside() const { return !interior->IsActiveSelf() && exterior->IsActiveSelf() && !building->IsCharacterInside(); }

    // Declared first, so it exists before the constructor body creates game objects and is
    // destroyed after the other members.
    Tests::TestHost host;
    Engine::CharacterController* controller = nullptr;
    Character* character = nullptr;
    Engine::GameObject* interior = nullptr;
    Engine::GameObject* exterior = nullptr;
    Engine::GameObject* roof = nullptr;
    Engine::GameObject* taskItem = nullptr;
    Engine::GameObject* other = nullptr;
    BuildingEntrance* front = nullptr;
    BuildingEntrance* back = nullptr;
    BuildingExit* door = nullptr;
    Building* building = nullptr;
};

TEST_F(Buildings, EnteringShowsTheInsideAndLeavingTheOutside) {
    Activate();
    // Nothing in the test hides the interior, so this shows that the building itself sets the
    // outside view when it wakes.
    EXPECT_TRUE(Outside());
    door->OnTriggerEnter(*controller);  // an exit while outside changes nothing
    EXPECT_TRUE(Outside());
    front->OnTriggerEnter(*controller);
    EXPECT_TRUE(Inside());
    back->OnTriggerEnter(*controller);  // a second entrance changes nothing
    EXPECT_TRUE(Inside());
    // Doors work in opposite ways: an entrance acts when its trigger is entered, an exit when its
    // trigger is left.
    door->OnTriggerExit(*controller);
    EXPECT_TRUE(Outside());
    back->OnTriggerExit(*controller);  // walking out of an entrance's trigger is no way in
    EXPECT_TRUE(Outside());
    back->OnTriggerEnter(*controller);  // any entrance lets the character in
    EXPECT_TRUE(Inside());
}

TEST_F(Buildings, AStandingLockerKeepsTheDoorShutUntilItIsDestroyed) {
    DestructibleObject* planks = Locker();
    Activate({planks});
    EXPECT_TRUE(building->IsLocked());
    front->OnTriggerEnter(*controller);
    EXPECT_TRUE(Outside());
    // 1000 damage against the locker's 10 health destroys it in one hit.
    planks->ApplyDamage(1000.0f, true, false);
    EXPECT_FALSE(building->IsLocked());
    // The entrance is triggered again because the attempt made while the locker stood was refused.
    front->OnTriggerEnter(*controller);
    EXPECT_TRUE(Inside());
}

TEST_F(Buildings, DyingInsideShowsTheOutsideAndLaterDeathsDoNothing) {
    Activate();
    front->OnTriggerEnter(*controller);
    ASSERT_TRUE(Inside());
    // Raises the death event itself, without damage, so only the building's reaction to it is
    // tested.
    character->Died.Raise();
    EXPECT_TRUE(Outside());
    // Getting in again after a death shows that the building still listens to its doors and can
    // take the same character back.
    front->OnTriggerEnter(*controller);
    door->OnTriggerEnter(*controller);
    EXPECT_TRUE(Inside());  // the exit's enter is not a way out
    door->OnTriggerExit(*controller);
    EXPECT_TRUE(Outside());
    character->Died.Raise();
    EXPECT_TRUE(Outside());
}

TEST_F(Buildings, ColliderWithoutACharacterIsIgnored) {
    Activate();
    auto* crate = Engine::GameObject::Create("Crate");
    // The same collider type as the avatar's, but with no Character on the object, so the entrance
    // must look for the character and not just for a controller.
    auto* collider = crate->AddComponent<Engine::CharacterController>();
    front->OnTriggerEnter(*collider);
    EXPECT_TRUE(Outside());
}

TEST_F(Buildings, TheRoofHidesOnlyWhileTheCameraFocusesATaskItem) {
    Activate();
    FakeCamera camera;
    // The list holds plain components, so it can contain something that is not a building. The
    // model has to pass over the entrance and still serve the house.
    BuildingModel::Buildings list = {Engine::Ref<Engine::Component>(building),
                                     Engine::Ref<Engine::Component>(front)};  // a stray non-building entry
    BuildingModel model(&list, &camera);
    camera.AfterFocusOnTargetStartedAction.Raise(&other->GetTransform());
    EXPECT_TRUE(roof->IsActiveSelf());
    camera.AfterFocusOnTargetStartedAction.Raise(&taskItem->GetTransform());
    EXPECT_FALSE(roof->IsActiveSelf());
    // The end of focus on another target must not bring the roof back while the task item's own
    // focus has not ended.
    camera.BeforeFocusOnTargetEndedAction.Raise(&other->GetTransform());
    EXPECT_FALSE(roof->IsActiveSelf());
    camera.BeforeFocusOnTargetEndedAction.Raise(&taskItem->GetTransform());
    EXPECT_TRUE(roof->IsActiveSelf());

    // The second call must do no harm. After it, a focus on the task item, which hid the roof
    // before, leaves it showing.
    model.Dispose();
    model.Dispose();
    camera.AfterFocusOnTargetStartedAction.Raise(&taskItem->GetTransform());
    EXPECT_TRUE(roof->IsActiveSelf());
}

TEST_F(Buildings, ADestroyedBuildingLetsGoOfItsDoorsAndTheCharacter) {
    Activate();
    front->OnTriggerEnter(*controller);
    // Destroys the component, not its game object, so the doors and the interior remain and can
    // still be used below. The frame lets the destruction take effect.
    Engine::Destroy(building);
    host.StepFrames(1);
    // Raising after the building is gone reaches nothing (a dangling listener would crash here).
    front->OnTriggerEnter(*controller);
    door->OnTriggerExit(*controller);
    character->Died.Raise();
    // Leaving by the door or dying would each have hidden the interior, so its staying active
    // shows that neither event reached the building.
    EXPECT_TRUE(interior->IsActiveSelf());
}

}  // namespace BuildingTestsLocal
