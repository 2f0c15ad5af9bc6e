/*
 * Takes a DrivingModel through whole rides with a real vehicle, spline and character, and with
 * small recording fakes for combat, companion, inventory and exit controller. A ride starts in
 * ContinueDriving, waits for the get-on animation that the test ends by hand, moves on with one
 * model update per world frame until the spline reaches its stop, and closes when the get-off
 * animation is ended too. The fixture logs the model's events by name in the order they are
 * raised. LeaveByVehicle puts the leave window's view model over the same driving model, where a
 * finished get-on leads to an exit request.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "expeditions/driving/DriveVehicle.h"
#include "expeditions/driving/DriveVehicleAnimations.h"
#include "expeditions/driving/DrivingModel.h"
#include "expeditions/driving/DrivingSettings.h"
#include "expeditions/driving/DrivingSpline.h"
#include "expeditions/driving/LeaveExpeditionByVehicleWindowViewModel.h"
#include "expeditions/IDrivingCompanion.h"
#include "hud/IExpeditionsController.h"
#include "items/IInventory.h"
#include "platform/animation/AnimationCurve.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/CharacterController.h"
#include "player/character/Character.h"
#include "player/character/CharacterInteractionModel.h"
#include "player/character/Health.h"
#include "player/character/InputModel.h"
#include "player/destructibles/ItemsDropModel.h"
#include "tests/support/TestHost.h"
#include "ui_framework/entity/UICallbacksBridge.h"
#include "ui_framework/entity/Window.h"
#include "ui_framework/world/WorldWindow.h"
#include "world/cinematics/ICharacterCombatSwitch.h"

namespace ExpeditionsTests {
namespace DrivingModelTestsLocal {

using namespace Tundralis::Gameplay;

// Starts enabled, so a test sees both the switch-off at the get-on and the return after the
// get-off.
class CombatSwitch : public ICharacterCombatSwitch {
public:
    bool Enabled() const override { return enabled; }
    void SetEnabled(bool value) override { enabled = value; }
    bool enabled = true;
};

// Writes down the calls it gets, in order. GetOnVehicle does not seat it: seated stays false
// unless a test sets it, so a model that waits for the dog keeps waiting.
class Dog : public IDrivingCompanion {
public:
    void ForceQuitCurrentState() override { calls.push_back("ForceQuit"); }
    void GetOnVehicle(Engine::Component&) override { calls.push_back("GetOn"); }
    void GetOffVehicle() override { calls.push_back("GetOff"); }
    bool IsFinishedGetOnVehicle() const override { return seated; }
    // Kept as a flag and not in calls, so a teleport request leaves the expected call lists
    // unchanged.
    void SetForceTeleportToVehicle(bool teleport) override { teleported = teleport; }
    void UpdateDrivingSideLean(float) override {}
    void SetPathfindingAiBlocked(bool blocked) override { calls.push_back(blocked ? "Block" : "Unblock"); }
    void PlaceAt(const glm::vec3&, bool) override { calls.push_back("Place"); }
    std::vector<std::string> calls;
    bool seated = false;
    bool teleported = false;
};

// Sums the amounts over all item kinds and notes one source per Add. GetAmount stays 0 whatever
// was added, so read added instead.
class Inventory : public Tundralis::IInventory {
public:
    void Add(Tundralis::ItemId, int amount, const std::string& source) override {
        added += amount;
        sources.push_back(source);
    }
    void Remove(const Tundralis::ItemTypeAmountPair&, const std::string&) override {}
    int GetAmount(Tundralis::ItemId) const override { return 0; }
    int added = 0;
    std::vector<std::string> sources;
};

// Holds the callback instead of running it, so the test decides when the exit window closes. Until
// an exit is asked, closed is empty, and calling it would throw std::bad_function_call.
class Exits : public Expeditions::IExpeditionsController {
public:
    void TryExitExpedition(std::function<void()> onAfterClose) override {
        ++asked;
        closed = std::move(onAfterClose);
    }
    // The run's side of the controller; the driving model never reaches it.
    SerializableGuid ChoosenExpeditionID() const override { return {}; }
    SerializableGuid ChoosenSegmentID() const override { return {}; }
    const Expeditions::IExpeditionSettings* PreloadedChoosenSettings() const override { return nullptr; }
    std::int32_t ChoosenExpeditionSegmentsCount() const override { return -1; }
    ExpeditionsControllerModelData* ControllerData() override { return nullptr; }
    void SetIsExpeditionActive(bool) override {}
    void OnExpeditionLoaded(const SerializableGuid&, const SerializableGuid&) override {}
    int asked = 0;
    std::function<void()> closed;
};

// A straight 40-unit path with stops at 0 and 30, its vehicle, an avatar and
// the driving model over them.
class DrivingModelTest : public ::testing::Test {
protected:
    DrivingModelTest() {
        Engine::GameObject* vehicleObject = Engine::GameObject::Create("Vehicle");
        animations = vehicleObject->AddComponent<DriveVehicleAnimations>();
        vehicle = vehicleObject->AddComponent<DriveVehicle>();
        vehicle->SetEnterOffsets(glm::vec3(-1.0f, 0.0f, 0.0f), glm::vec3(1.0f, 0.0f, 0.0f));
        spline = Engine::GameObject::Create("Path")->AddComponent<DrivingSpline>();
        // Set before InitializeDrivingSpline, which places the vehicle on the path, here at the
        // stop on knot 0.
        spline->SetVehicle(vehicle);
        std::vector<glm::vec3> points;
        for (int i = 0; i <= 40; ++i) points.emplace_back(0.0f, 0.0f, static_cast<float>(i));
        spline->BuildPath(points, {0, 30}, {}, {});
        spline->InitializeDrivingSpline(0.0f);

        Engine::GameObject* avatar = Engine::GameObject::Create("Avatar");
        avatar->AddComponent<Engine::CharacterController>();
        avatar->AddComponent<Health>();
        character = avatar->AddComponent<Character>();
        interaction = std::make_unique<CharacterInteractionModel>(*character);
        ItemsDropModel::Collaborators drops;
        drops.inventory = &inventory;
        itemsDrop = std::make_unique<ItemsDropModel>(drops);
    }
    // The model holds plain pointers to itemsDrop and interaction, so it is disposed before them.
    // The check covers a test that never calls Make.
    ~DrivingModelTest() override {
        if (model) model->Dispose();
        itemsDrop->Dispose();
        interaction->Dispose();
    }

    // Builds the model over the fixture's collaborators and logs its events from then on. Call it
    // at most once per test: _events keeps subscriptions to this model, and a second call would
    // destroy the model under them.
    DrivingModel& Make(IDrivingCompanion* companion = nullptr) {
        DrivingModel::Collaborators c;
        c.input = &input;
        c.interaction = interaction.get();
        c.combat = &combat;
        c.itemsDrop = itemsDrop.get();
        c.settings = &settings;
        c.spline = spline;
        c.companion = companion;
        model = std::make_unique<DrivingModel>(c);
        // The lambda copies the event pointer, as the loop variable is gone by the time an event
        // is raised. Name turns the address back into a label.
        for (auto* event : {&model->OnDrivingActivated, &model->OnAfterDrivingActivated, &model->OnSetupDriverOnBike,
                            &model->OnStopDriving, &model->OnDriverOffBike})
            _events.emplace_back(*event, [this, event] { events.push_back(Name(event)); });
        return *model;
    }

    // Frames of the model and the world.
    void Frames(int count) {
        // The host does not know the model, so each world frame is followed by one model update
        // here. The expected values count a frame as 1/90 s.
        for (int i = 0; i < count; ++i) {
            host.StepFrames(1);
            model->Update();
        }
    }

    // Ends the get-on animation by hand. The frames after it let the model's update find that the
    // animation, the companion and an awaited condition are ready; the ride begins only then.
    void FinishGetOn() {
        animations->GetOnFinished();
        Frames(3);
    }

    // Matches by address. The last return catches whatever is not compared above, so an event
    // added to the list in Make needs its own branch or is logged as DriverOffBike.
    std::string Name(const Engine::Event<>* event) const {
        if (event == &model->OnDrivingActivated) return "Activated";
        if (event == &model->OnAfterDrivingActivated) return "AfterActivated";
        if (event == &model->OnSetupDriverOnBike) return "SetupDriverOnBike";
        if (event == &model->OnStopDriving) return "StopDriving";
        return "DriverOffBike";
    }

    // Declared first, so the world is there before the constructor creates objects in it, and
    // outlives the other members.
    Tests::TestHost host;
    DriveVehicleAnimations* animations = nullptr;
    DriveVehicle* vehicle = nullptr;
    DrivingSpline* spline = nullptr;
    Character* character = nullptr;
    InputModel input;
    CombatSwitch combat;
    Inventory inventory;
    DrivingSettings settings;
    std::unique_ptr<CharacterInteractionModel> interaction;
    std::unique_ptr<ItemsDropModel> itemsDrop;
    std::unique_ptr<DrivingModel> model;
    std::vector<std::string> events;

private:
    // Declared after model, so the subscriptions end before the events they listen to are
    // destroyed.
    std::vector<Engine::Subscription> _events;
};

// A blocked continue must leave no half-begun get-on behind: combat stays on, the vehicle has
// nothing pending and the state can still change.
TEST_F(DrivingModelTest, ABlockedContinueStartsNothing) {
    DrivingModel& driving = Make();
    driving.ChangeGoalBlockerState(true);
    driving.ContinueDriving();
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(combat.enabled);
    EXPECT_FALSE(vehicle->HasPendingGetOn());
    EXPECT_TRUE(driving.CanChangeState());
}

TEST_F(DrivingModelTest, AContinueGetsOnOnceThenRidesToTheStopAndGetsOff) {
    DrivingModel& driving = Make();
    driving.ContinueDriving();
    // All three are raised inside ContinueDriving, before the get-on animation has ended.
    EXPECT_EQ(events, (std::vector<std::string>{"Activated", "AfterActivated", "SetupDriverOnBike"}));
    EXPECT_FALSE(combat.enabled);
    EXPECT_FALSE(driving.CanChangeState());
    FinishGetOn();
    ASSERT_TRUE(driving.IsOnVehicle());
    EXPECT_TRUE(spline->IsDriving());
    EXPECT_TRUE(character->IsDriving());

    // The leg is 30 units. At 5 units a second, with both ramps, it takes about 8 s or 710 frames,
    // so 2000 is only a ceiling that ends a stuck ride.
    for (int i = 0; i < 2000 && driving.IsOnVehicle(); ++i) Frames(1);
    EXPECT_FALSE(driving.IsOnVehicle());
    EXPECT_EQ(spline->CurrentStopIndex(), 1);
    EXPECT_FALSE(spline->IsDriving());
    EXPECT_FALSE(character->IsDriving());
    // The ride ends before the drive does: the stop frees the character, but the drive stays
    // active until the get-off animation has ended.
    EXPECT_EQ(events.back(), "StopDriving");
    EXPECT_TRUE(driving.IsDriveActive());

    animations->GetOffFinished();
    EXPECT_EQ(events.back(), "DriverOffBike");
    EXPECT_TRUE(combat.enabled);
    EXPECT_FALSE(driving.IsDriveActive());
    EXPECT_TRUE(driving.CanChangeState());
}

TEST_F(DrivingModelTest, AStopRefusedDuringTheGetOnMovesNoStop) {
    DrivingModel& driving = Make();
    driving.ContinueDriving();
    // Accepting this stop would count the marker at knot 30 as reached while the vehicle still
    // stands at knot 0.
    driving.StopDriving();
    EXPECT_EQ(spline->CurrentStopIndex(), 0);
    EXPECT_EQ(std::count(events.begin(), events.end(), "StopDriving"), 0);
}

TEST_F(DrivingModelTest, TheGetOnWaitsForTheDogOrTheHeldJoystick) {
    Dog dog;
    DrivingModel& driving = Make(&dog);
    driving.ContinueDriving();
    EXPECT_EQ(dog.calls, (std::vector<std::string>{"ForceQuit", "GetOn"}));
    FinishGetOn();
    EXPECT_FALSE(driving.IsOnVehicle()) << "the dog is not seated yet";
    // The held stick replaces the wait: the dog is told to teleport, and the ride begins although
    // seated is still false.
    input.SetJoystickEngaged(true);
    Frames(3);
    EXPECT_TRUE(dog.teleported);
    EXPECT_TRUE(driving.IsOnVehicle());
}

TEST_F(DrivingModelTest, ARideDropsTheLootOfWhatItBreaksUntilItEnds) {
    DrivingModel& driving = Make();
    driving.ContinueDriving();
    FinishGetOn();
    ASSERT_TRUE(driving.IsOnVehicle());
    const DriveVehicle::DropList drops{{Tundralis::ItemId::Wood, 4}, {Tundralis::ItemId::Metal, 2}};
    // Each entry of the list becomes its own Add: 4 + 2 = 6, with the source noted twice.
    vehicle->OnDropLoot.Raise(drops, *vehicle->GetTransform());
    EXPECT_EQ(inventory.added, 6);
    EXPECT_EQ(inventory.sources, (std::vector<std::string>{"GatheringDrop", "GatheringDrop"}));
    for (int i = 0; i < 2000 && driving.IsOnVehicle(); ++i) Frames(1);
    // The same drop after the ride adds nothing, so the model must have stopped listening to the
    // vehicle by then.
    vehicle->OnDropLoot.Raise(drops, *vehicle->GetTransform());
    EXPECT_EQ(inventory.added, 6);
}

TEST_F(DrivingModelTest, TheJoystickSteersSidewaysAndLeansAtTheLeanSpeed) {
    settings.SetLeanSpeed(2.0f);
    DrivingModel& driving = Make();
    driving.ContinueDriving();
    FinishGetOn();
    input.ProcessInputDirection(glm::vec2(1.0f, 1.0f));
    Frames(9);
    // Nine frames are 0.1 s, so at a lean speed of 2 a second both leans have come 0.2 towards the
    // stick.
    EXPECT_NEAR(driving.SideLean(), 9.0f / 90.0f * 2.0f, 1e-4f);
    EXPECT_NEAR(driving.ForwardLean(), 9.0f / 90.0f * 2.0f, 1e-4f);
    EXPECT_LT(spline->Offset(), 0.0f);
    // The lean needs 45 frames to reach 1. After 99 it would stand at 2.2 if it did not stop at
    // the stick's value.
    Frames(90);
    EXPECT_FLOAT_EQ(driving.SideLean(), 1.0f) << "lands on the stick and stays";
}

TEST_F(DrivingModelTest, AnAwaitedStartRidesOnceItsConditionHolds) {
    DrivingModel& driving = Make();
    // Cleared first, so the last check shows that the start of the ride turned it on.
    vehicle->CanInteractWithVehicle = false;
    bool go = false;
    // The condition holds back the ride but not the get-on. Later updates ask it again, hence the
    // capture of go by reference.
    driving.ContinueDrivingAawaitable([&go] { return go; });
    EXPECT_EQ(events, (std::vector<std::string>{"Activated", "AfterActivated", "SetupDriverOnBike"}));
    FinishGetOn();
    Frames(10);
    EXPECT_FALSE(driving.IsOnVehicle()) << "the condition does not hold yet";
    go = true;
    Frames(1);
    EXPECT_TRUE(driving.IsOnVehicle());
    EXPECT_TRUE(spline->IsDriving());
    EXPECT_TRUE(vehicle->CanInteractWithVehicle);
}

TEST_F(DrivingModelTest, TheRiderLooksBackAtTheCheckEveryHalfSecondForTheLookDuration) {
    // A chance of 1 takes the luck out of the checks. The look lasts 0.2 s against 0.5 s between
    // checks, which leaves a gap to observe.
    settings.SetLookingBehind(true, 1.0f, 0.2f, Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f));
    DrivingModel& driving = Make();
    driving.ContinueDriving();
    FinishGetOn();
    ASSERT_TRUE(driving.IsOnVehicle());
    Frames(1);
    EXPECT_TRUE(driving.IsLookingBehind()) << "a certain chance starts a look at the first check";
    // 28 frames since the first check, or up to 31 with those of FinishGetOn, are 0.31 to 0.34 s:
    // after the look, before the next check.
    Frames(27);
    EXPECT_FALSE(driving.IsLookingBehind()) << "0.3 s in, the 0.2 s look is over";
    // Now 48 to 51 frames, 0.53 to 0.57 s, fall inside the second look, which runs from 0.5 to 0.7
    // s.
    Frames(20);
    EXPECT_TRUE(driving.IsLookingBehind()) << "the next check, half a second on, starts another";
    for (int i = 0; i < 2000 && driving.IsOnVehicle(); ++i) Frames(1);
    // 0.67 s is long enough for a look begun on the ride to run out.
    Frames(60);
    EXPECT_FALSE(driving.IsLookingBehind()) << "off the vehicle, no look";
}

// The members are built before the constructor body runs, so the dog, the exits and the bridge
// exist when the model and the view model take their addresses.
class LeaveByVehicle : public DrivingModelTest {
protected:
    LeaveByVehicle() {
        Make(&dog);
        leave = std::make_unique<LeaveExpeditionByVehicleWindowViewModel>(&exits, *model, &bridge, [this] { ++hidden; });
    }
    // Runs before the base destructor, so the view model lets go of the driving model while that
    // still exists.
    ~LeaveByVehicle() override { leave->Dispose(); }

    // A view of each kind starting to show.
    void Show(Brask::UICore::UIEntity& entity) { bridge.UIEntityShowingStarted.Raise(&entity); }

    Dog dog;
    Exits exits;
    Brask::UICore::UICallbacksBridge bridge;
    std::unique_ptr<LeaveExpeditionByVehicleWindowViewModel> leave;
    int hidden = 0;
};

// A window that starts to show before the get-on ends turns the exit into a get-off: the pending
// get-on is cleared, and combat is back once the get-off animation has ended.
TEST_F(LeaveByVehicle, AWindowOpenedDuringTheGetOnMakesThePlayerGetOffInsteadOfLeaving) {
    leave->HandleDriveButtonClick();
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(combat.enabled);
    EXPECT_TRUE(dog.calls.empty()) << "this path does not seat the dog";
    auto* window = Engine::GameObject::Create("Shop")->AddComponent<Brask::UICore::Window>();
    Show(*window);
    FinishGetOn();
    EXPECT_EQ(exits.asked, 0);
    EXPECT_FALSE(vehicle->HasPendingGetOn());
    animations->GetOffFinished();
    EXPECT_EQ(events.back(), "DriverOffBike");
    EXPECT_TRUE(combat.enabled);
}

// A WorldWindow arrives through the same bridge event as a Window, so the view model has to tell
// the two kinds apart.
TEST_F(LeaveByVehicle, AWorldWindowDoesNotInterruptAndTheExitIsAsked) {
    leave->HandleDriveButtonClick();
    auto* prompt = Engine::GameObject::Create("Prompt")->AddComponent<Brask::UICore::WorldWindow>();
    Show(*prompt);
    FinishGetOn();
    ASSERT_EQ(exits.asked, 1) << "the dog was never asked to get on, so nothing waits for it";
    exits.closed();
    animations->GetOffFinished();
    EXPECT_EQ(events.back(), "DriverOffBike");
}

}  // namespace DrivingModelTestsLocal
}  // namespace ExpeditionsTests
