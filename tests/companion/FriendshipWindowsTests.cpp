/*
 * Checks the inspect trigger and the dog's inspect view model directly, with no window or template
 * in between. The fixture builds a friendship model over prepared settings, and Open makes a view
 * model whose callbacks write to a shared list. Tests tap through the view model, move the clock
 * by hand and call the model's Update before reading the cooldown label. The trigger test stands
 * alone and uses only a host and a few game objects.
 */
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "companion/FriendshipableObject.h"
#include "companion/friendship/CompanionFriendshipWindowTrigger.h"
#include "companion/friendship/FriendshipModel.h"
#include "companion/friendship/FriendshipableObjectsSettings.h"
#include "companion/windows/FriendshipInspectViewModel.h"
#include "upgrades/windows/ProgressBarAnimatedViewModel.h"
#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "tests/companion/InspectedDogSettings.h"
#include "tests/support/TestHost.h"

namespace FriendshipWindowsTestsLocal {

using namespace Tundralis;
using Gameplay::Companion::CompanionFriendshipInspectTrigger;
using Gameplay::Companion::FriendshipableObject;
using Locked = FriendshipInspectViewModel::LockedAbility;

// The starting time. Tests set the clock to offsets from it, so the cooldown is exact and nothing
// waits.
constexpr std::int64_t T0 = 1'800'000'000;
constexpr FriendshipableObjectId Dog = FriendshipableObjectId::DogCompanion;

// Covers both start states, then switches the trigger off and on again, checking that flag, marker
// and collider move together.
TEST(FriendshipWindowTriggerTest, InitTakesTheStartStateAndTheTriggerSwitchesItsMarkerAndCollider) {
    Tests::TestHost host;
    auto* object = Engine::GameObject::Create("InspectTrigger");
    auto* marker = Engine::GameObject::Create("Paw", &object->GetTransform());
    auto* collider = object->AddComponent<Engine::BoxCollider>();
    auto* trigger = object->AddComponent<CompanionFriendshipInspectTrigger>();
    trigger->SetParts(marker, collider, nullptr, nullptr);
    struct Row {
        bool activeAtStart;
    };
    for (const Row row : {Row{false}, Row{true}}) {
        // Puts the trigger into the opposite state first. Without this, an Init that did nothing
        // could pass because the state was right already.
        trigger->SetTriggerState(!row.activeAtStart);
        trigger->SetActiveAtStart(row.activeAtStart);
        trigger->Init(FriendshipableObjectId::DogCompanion);
        EXPECT_EQ(trigger->IsInteractable(), row.activeAtStart);
        EXPECT_EQ(marker->IsActiveSelf(), row.activeAtStart);
        EXPECT_EQ(collider->IsEnabled(), row.activeAtStart);
    }
    // The loop ends with the active row, so there is something to switch off here.
    trigger->Disable();
    EXPECT_FALSE(trigger->IsInteractable());
    EXPECT_FALSE(marker->IsActiveSelf());
    EXPECT_FALSE(collider->IsEnabled());
    trigger->Enable();
    EXPECT_TRUE(trigger->IsInteractable());
    EXPECT_TRUE(collider->IsEnabled());
}

// Counts the engagements passed on to the dog, apart from the points they earn.
class PettedDog : public FriendshipableObject {
public:
    void OnBaseInteractionEngaged(Gameplay::Character*) override { ++pettings; }
    int pettings = 0;
};

// The dog's inspect window over a dog with levels at 1, 3, 6 and 10 points, a 90 s cooldown
// and upgrades: attack +10 % (level 1), loot +20 % (2), attack +30 % (3), loot +40 % (4).
class DogInspectWindowTest : public ::testing::Test {
protected:
    // The settings are filled before the friendship model takes their address, and the clock is
    // set before anything can start a cooldown.
    DogInspectWindowTest() {
        Engine::Clock::Set(T0);
        SceneObjectsRegistry::Clear();
        SceneObjectsRegistry::PauseExcluding(false);
        CompanionTests::SetInspectedDog(settings);
        petted = Engine::GameObject::Create("Dog")->AddComponent<PettedDog>();
        friendship = std::make_unique<FriendshipModel>(&settings, nullptr);
        friendship->LoadSync();
    }
    // The view model goes first, because its context holds a raw pointer to the friendship model.
    // The registry and the clock are shared between tests and are reset last.
    ~DogInspectWindowTest() override {
        window.reset();
        friendship.reset();
        SceneObjectsRegistry::Clear();
        Engine::Clock::UseDeviceClock();
    }

    // Makes a new view model over the current state and keeps it in the fixture. A further call
    // destroys the one before it, so an earlier reference must not be used after that. The new one
    // is built before the old one is released, so both exist for a moment.
    DogInspectWindowViewModel& Open() {
        FriendshipInspectViewModel::Context context;
        context.friendship = friendship.get();
        context.openShop = [this] { calls.push_back("shop"); };
        DogInspectWindowViewModel::DogContext dog;
        dog.dog = petted;
        dog.hideWindow = [this] { calls.push_back("hidden"); };
        dog.openIncreaseWindow = [this](int points) { calls.push_back("increase +" + std::to_string(points)); };
        // Camera focus and trigger retest are recorded here too, so a test can see what happens
        // once the petting has ended.
        dog.focusCamera = [this](Engine::Component&) { calls.push_back("focus"); };
        dog.retestTriggers = [this] { calls.push_back("retest"); };
        window = std::make_unique<DogInspectWindowViewModel>(std::move(context), std::move(dog));
        return *window;
    }
    // Copies the reactive list into a plain vector, in order, so that it can be compared with an
    // expected list in one step.
    static std::vector<std::string> Lines(Brask::Reactive::ReactiveListProperty<std::string>& list) {
        std::vector<std::string> lines;
        for (int i = 0; i < list.Count(); ++i) lines.push_back(list[i]);
        return lines;
    }
    static std::vector<Locked> Lines(Brask::Reactive::ReactiveListProperty<Locked>& list) {
        std::vector<Locked> lines;
        for (int i = 0; i < list.Count(); ++i) lines.push_back(list[i]);
        return lines;
    }

    Tests::TestHost host;
    FriendshipableObjectsSettings settings;
    PettedDog* petted = nullptr;
    std::unique_ptr<FriendshipModel> friendship;
    // Declared after the friendship model it points to, so the default order of destruction would
    // suit it as well.
    std::unique_ptr<DogInspectWindowViewModel> window;
    std::vector<std::string> calls;
};

TEST_F(DogInspectWindowTest, AFreePettingCountsTheCooldownDownAndTheWindowComesBackAfterIt) {
    DogInspectWindowViewModel& inspect = Open();
    EXPECT_TRUE(inspect.CanIncrease().Value());
    EXPECT_EQ(inspect.FreeOptionBtnLabel().Value(), "Free");
    EXPECT_EQ(inspect.CompanionShopBtnLabel(), "Pet Shop");

    inspect.TapFree();
    EXPECT_EQ(calls, (std::vector<std::string>{"hidden", "increase +1"}));
    // One point is also the threshold of level 1, so the level below changes from 0 to 1 with this
    // tap, before any Update.
    EXPECT_EQ(friendship->GetCurrentPoints(Dog), 1);
    EXPECT_EQ(petted->pettings, 1);
    EXPECT_EQ(inspect.CurrentLevel().Value(), 1);

    // The button state and label are read after Update, with the clock still at the start, so the
    // full 90 seconds show.
    friendship->Update();
    EXPECT_FALSE(inspect.CanIncrease().Value());
    EXPECT_EQ(inspect.FreeOptionBtnLabel().Value(), "01m 30s");
    // 90 - 89 leaves one second, and the button must still be closed to a petting.
    Engine::Clock::Set(T0 + 89);
    friendship->Update();
    EXPECT_EQ(inspect.FreeOptionBtnLabel().Value(), "00m 01s");
    // The cooldown ends at exactly 90 seconds, not one second later.
    Engine::Clock::Set(T0 + 90);
    friendship->Update();
    EXPECT_EQ(inspect.FreeOptionBtnLabel().Value(), "Free");
    EXPECT_TRUE(inspect.CanIncrease().Value());

    // Raised twice on purpose. The view model must answer the first end of the petting and ignore
    // the second, so the count of "retest" below stays at one.
    petted->OnEngagementEnded.Raise(*petted);
    petted->OnEngagementEnded.Raise(*petted);
    EXPECT_EQ(calls.back(), "retest");
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "retest"), 1);
}

TEST_F(DogInspectWindowTest, ATapDuringTheCooldownAddsNothingAndWithNoOpenEntranceShowsNothing) {
    // Starts the cooldown before the view model exists and adds no points, so the window opens in
    // the waiting state and the total at the end is still 0.
    friendship->EngageBaseInteraction(Dog, true);
    DogInspectWindowViewModel& inspect = Open();
    EXPECT_FALSE(inspect.CanIncrease().Value());
    inspect.TapFree();
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(friendship->GetCurrentPoints(Dog), 0);
}

TEST_F(DogInspectWindowTest, AtTheMaximumLevelTheButtonReadsMaxLevelAndATapDoesNothing) {
    // Reaches level 4, the last one, without a petting, so the closed button comes from the level
    // and not from a cooldown.
    friendship->AddFriendshipPoints(Dog, 10);
    DogInspectWindowViewModel& inspect = Open();
    friendship->Update();
    EXPECT_FALSE(inspect.CanIncrease().Value());
    EXPECT_EQ(inspect.FreeOptionBtnLabel().Value(), "Max level");
    inspect.TapFree();
    EXPECT_TRUE(calls.empty());
    // The total stays at 10, so a tap at the top does not add points beyond the last threshold
    // either.
    EXPECT_EQ(friendship->GetCurrentPoints(Dog), 10);
}

TEST_F(DogInspectWindowTest, TheUnlockedUpgradesShowOncePerKindAndLaterLevelsAreListedByLevel) {
    struct Row {
        const char* name;
        int points;
        std::vector<std::string> unlocked;
        std::vector<Locked> locked;
    };
    const Row rows[] = {
        {"LevelZero", 0, {}, {{1, "Attack +10%"}, {2, "Loot +20%"}, {3, "Attack +30%"}, {4, "Loot +40%"}}},
        {"LevelTwo", 3, {"Attack +10%", "Loot +20%"}, {{3, "Attack +30%"}, {4, "Loot +40%"}}},
        {"LevelThree", 6, {"Attack +30%", "Loot +20%"}, {{4, "Loot +40%"}}},
    };
    for (const Row& row : rows) {
        // Adds the difference to the wanted total, so the rows must be in rising order: 0, then 3,
        // then 3 more to reach 6.
        friendship->AddFriendshipPoints(Dog, row.points - friendship->GetCurrentPoints(Dog));
        // A new view model for each row, so this checks the lists as built on opening. The redraw
        // while open is checked in the next test.
        DogInspectWindowViewModel& inspect = Open();
        EXPECT_EQ(Lines(inspect.UnlockedAbilities()), row.unlocked) << row.name;
        // The view model lists all later levels with their text, even those far ahead. Showing
        // them as "Locked" is left to the window.
        EXPECT_EQ(Lines(inspect.LockedAbilitiesPerLevel()), row.locked) << row.name;
    }
}

TEST_F(DogInspectWindowTest, APettingThatReachesALevelRedrawsTheListsAndTheShopButtonOpensTheShop) {
    friendship->AddFriendshipPoints(Dog, 2);  // level 1, one point short of level 2
    DogInspectWindowViewModel& inspect = Open();
    int redraws = 0;
    // Watches only the unlocked list. The subscription is declared after the counter it refers to,
    // so it ends before the counter does.
    Engine::Subscription watch(inspect.UnlockedAbilities().Changed, [&] { ++redraws; });
    inspect.TapFree();
    // 2 + 1 = 3 reaches level 2, which adds the loot line to the attack line of level 1.
    EXPECT_EQ(inspect.CurrentLevel().Value(), 2);
    EXPECT_EQ(Lines(inspect.UnlockedAbilities()), (std::vector<std::string>{"Attack +10%", "Loot +20%"}));
    // The list grows to two lines with a single change event, so a view that listens draws itself
    // once and not once per line.
    EXPECT_EQ(redraws, 1);
    inspect.HandleCompanionShopButtonClick();
    EXPECT_EQ(calls.back(), "shop");
}

}  // namespace FriendshipWindowsTestsLocal
