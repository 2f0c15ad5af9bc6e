/*
 * Checks the idle-loot view models on their own, with no views or templates, by reading their
 * properties after time passes or a handler is called. The fixture builds a context whose
 * collaborators record what they are told: flights, skip windows, interaction events and the
 * window callbacks. A typical test sets the groups, makes the model, builds a view model over the
 * context, and then advances the clock or raises an event by hand. Settings and task numbers go in
 * before the model is made, and the model before the context, which takes a pointer to it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "crafting/IInteractionEndedSource.h"
#include "crafting/IInteractionStartedSource.h"
#include "crafting/ISkipTimeWindows.h"
#include "crafting/idleloot/IItemsPanelFlights.h"
#include "crafting/idleloot/IdleLootButtonViewModel.h"
#include "crafting/idleloot/IdleLootGenerator.h"
#include "crafting/idleloot/IdleLootGoWindowViewModel.h"
#include "crafting/idleloot/IdleLootItemViewModel.h"
#include "crafting/idleloot/IdleLootWindowItemViewModel.h"
#include "crafting/idleloot/IdleLootWindowViewModel.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Image.h"
#include "tests/crafting/IdleLootTestSupport.h"

namespace CraftingTests {
namespace IdleLootWindowsTestsLocal {

using Events = std::vector<std::string>;
constexpr auto Water = IdleLootGeneratorGroupId::Water;
constexpr auto Defense = IdleLootGeneratorGroupId::Defense;

// The text includes the x of the start point, cut to a whole number, so a test can tell which icon
// a flight left from: an icon at 7.0 gives "from 7".
struct RecordingFlights : IItemsPanelFlights {
    void StartFlightToItemsPanel(ItemId id, int count, glm::vec3 origin, int maxIcons) override {
        flights.push_back(ItemIdText(id) + " x" + std::to_string(count) + " from " + std::to_string(static_cast<int>(origin.x)) +
                          " max " + std::to_string(maxIcons));
    }
    Events flights;
};

// All three kinds of skip window write to one list, each in its own words, so a single comparison
// shows both which window opened and that no other did.
struct RecordingSkipWindows : ISkipTimeWindows {
    void ShowCraftSkip(WorkshopId) override { opened.push_back("craft"); }
    void ShowIdleLootSkip(IdleLootGeneratorGroupId group) override { opened.push_back(std::string(Brask::EnumName(group))); }
    void ShowLootDeliverySkip(const SerializableGuid&) override { opened.push_back("delivery"); }
    Events opened;
};

// One object plays both event sources, and the context hands it out for each. The tests raise the
// events themselves to act as a player walking up to a generator and leaving it.
struct FakeInteraction : Gameplay::IInteractionStartedSource, Gameplay::IInteractionEndedSource {
    Engine::Event<Gameplay::IInteractable&>& InteractionStartedEvent() override { return started; }
    Engine::Event<Gameplay::IInteractable&>& InteractionEndedEvent() override { return ended; }
    Engine::Event<Gameplay::IInteractable&> started;
    Engine::Event<Gameplay::IInteractable&> ended;
};

class IdleLootWindowsTest : public IdleLootFixture {
protected:
    // The context borrows the fixture's members, and its callbacks capture the fixture, so a view
    // model made from it must not outlive the test.
    IdleLootUiContext Context() {
        IdleLootUiContext context;
        context.idleLoot = model.get();
        context.items = items;
        context.flights = &flights;
        context.skipWindows = &skipWindows;
        context.interactionStarted = &interaction;
        context.interactionEnded = &interaction;
        context.store = &store;
        context.hideIdleLootWindow = [this] { ui.push_back("window hidden"); };
        context.showIdleLootWindow = [this] { ui.push_back("window shown"); };
        return context;
    }
    // A cell icon at x in the world.
    Engine::Image* Icon(float x) {
        Engine::GameObject* object = Engine::GameObject::Create("Icon");
        object->GetTransform().SetPosition(glm::vec3(x, 0.0f, 0.0f));
        return object->AddComponent<Engine::Image>();
    }
    // Hides the namespace's Generator function inside these tests, which is why the settings are
    // built with CraftingTests::Generator. The scene is made once, on the first call, so that a
    // second generator joins the first in the same scene.
    IdleLootGenerator* Generator(IdleLootGeneratorId id) {
        if (!sceneMade) host.GetRuntime().CreateScene("Base");
        sceneMade = true;
        Engine::GameObject* object = Engine::GameObject::Create("Generator");
        // The object stays inactive until the id is set, so whatever the generator does on
        // becoming active already sees its final id.
        object->SetActive(false);
        auto* generator = object->AddComponent<IdleLootGenerator>();
        generator->SetId(id);
        object->SetActive(true);
        return generator;
    }

    RecordingFlights flights;
    RecordingSkipWindows skipWindows;
    FakeInteraction interaction;
    Events ui;
    bool sceneMade = false;
};

// ---- cells ----

TEST_F(IdleLootWindowsTest, ACellShowsZeroFollowsItsOwnItemAndComesBackAfterAClaim) {
    // In a cycle of 100 s, 8 Wood arrive one per 12.5 s and 4 Water one per 25 s. At 13 s Wood is
    // at 1 and Water at 0, so the Water cell must report no change; at 25 s it reaches 1.
    settings.Set({Group(Water, 100, {CraftingTests::Generator(IdleLootGeneratorId::WaterTank, {{ItemId::Water, 4}, {ItemId::Wood, 8}})})}, {});
    Make().StartGenerating(Water);
    IdleLootItemViewModel water(ItemId::Water, Water, Context());
    EXPECT_EQ(water.Amount().Value(), 0);
    // This cell draws a "0" when it is empty, unlike a loot delivery's cell, which shows no
    // number.
    EXPECT_FALSE(water.NoValueWhenAmountIsZero());
    int changes = 0;
    Engine::Subscription counted(water.Amount().Changed, [&] { ++changes; });
    Pass(13);  // Wood reaches 1 first; Water stays at 0
    EXPECT_EQ(changes, 0);
    Pass(12);
    EXPECT_EQ(water.Amount().Value(), 1);
    model->Claim(Water, true);
    EXPECT_EQ(water.Amount().Value(), 0);
    water.Dispose();
}

// ---- the window's entries ----

TEST_F(IdleLootWindowsTest, AnEntryShowsClaimThenTheCountdownFromTheNextSecond) {
    // 4 Water in 100 s means the first whole unit after 25 s. The countdown runs to that unit, 24
    // s after the first second, while the time left covers the whole cycle, 1m 40s at the start.
    WaterGroup(100, 4);
    Make().StartGenerating(Water);
    IdleLootWindowItemViewModel entry(Water, Context());
    EXPECT_EQ(entry.TitleText().Value(), "Snow melter");
    EXPECT_EQ(entry.TimeUntilClaimText().Value(), "CLAIM");
    EXPECT_EQ(entry.TimeLeftText().Value(), "1m 40s");
    EXPECT_TRUE(entry.IsInactiveClaimButtonVisible().Value());
    Pass(1);
    // The countdown text is refreshed by this call, so the test makes it after each step of time.
    // Until the first one the text is the plain "CLAIM".
    entry.UpdateProgress();
    EXPECT_EQ(entry.TimeUntilClaimText().Value(), "CLAIM IN:<br>24s");
    Pass(24);
    entry.UpdateProgress();
    EXPECT_TRUE(entry.IsClaimButtonVisible().Value());
    EXPECT_FALSE(entry.IsInactiveClaimButtonVisible().Value());
    EXPECT_EQ(entry.TimeUntilClaimText().Value(), "CLAIM IN:<br>24s");  // kept while the claim button shows
    entry.Dispose();
}

// The cycle is in seconds and the expected rate is per hour.
struct RateCase {
    const char* name;
    int amount;
    std::int64_t cycle;
    int rate;
};

class IdleLootRateTest : public ::testing::TestWithParam<RateCase> {};

TEST_P(IdleLootRateTest, TheRateIsTheAmountPerHour) {
    // The rate is the amount divided by the cycle in hours: 10 / 0.5 = 20 and 12 / (600 / 3600) =
    // 72. A cycle of zero is taken as 0.0001 hours, which gives 10 / 0.0001 = 100000 instead of a
    // division by zero.
    EXPECT_EQ(IdleLootGeneratorGroupInfoViewModel::Rate(GetParam().amount, GetParam().cycle), GetParam().rate);
}

INSTANTIATE_TEST_SUITE_P(Rates, IdleLootRateTest,
                         ::testing::Values(RateCase{"TenInHalfAnHourIsTwenty", 10, 1800, 20},
                                           RateCase{"AZeroCycleDividesByATenThousandthOfAnHour", 10, 0, 100000},
                                           RateCase{"TwelveInTenMinutesIsSeventyTwo", 12, 600, 72}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(IdleLootWindowsTest, GeneratorsOfOneTypeShareALineAndABoughtMultiplierHighlightsTheRate) {
    IdleLootGeneratorSettings tower = CraftingTests::Generator(IdleLootGeneratorId::DefenseTower, {{ItemId::Metal, 4}});
    IdleLootGeneratorSettings entrance = CraftingTests::Generator(IdleLootGeneratorId::DefenseTowerEntrance, {{ItemId::Metal, 6}});
    // The shared type is what puts both generators on one line. Their amounts are added, 4 + 6 =
    // 10 in half an hour, which makes "+20"; the multiplier of 2 turns it into a highlighted
    // "+40".
    tower._type = entrance._type = IdleLootGeneratorType::DefencePostMainRoad;
    settings.Set({Group(Defense, 1800, {tower, entrance})}, {{IdleLootGeneratorType::DefencePostMainRoad, "Defence post"}});
    Make();
    IdleLootWindowItemViewModel entry(Defense, Context());
    ASSERT_EQ(entry.GeneratorsInfoViewModels().Value()->size(), 1u);
    const Tundralis::IIdleLootGeneratorGroupInfoViewModel& line = *entry.GeneratorsInfoViewModels().Value()->front();
    EXPECT_EQ(line.CountText(), "x2");
    EXPECT_EQ(line.TitleText(), "Defence post");
    EXPECT_EQ(line.RateText(), "+20");

    model->TryPurchaseMultiplier();
    // The line is read again through the property, because the earlier reference belongs to the
    // list as it was before the purchase.
    EXPECT_EQ(entry.GeneratorsInfoViewModels().Value()->front()->RateText(), "<color=#FFDC7D>+40</color>");
    entry.Dispose();
}

TEST_F(IdleLootWindowsTest, TheWindowListsTheGroupsInReverseAndHidesTheBoughtOffer) {
    settings.Set({Group(Water, 600, {CraftingTests::Generator(IdleLootGeneratorId::WaterTank, {{ItemId::Water, 12}})}),
                  Group(Defense, 60, {CraftingTests::Generator(IdleLootGeneratorId::DefenseTower, {{ItemId::Metal, 1}})})},
                 {});
    Make();
    IdleLootWindowViewModel window(Context());
    ASSERT_EQ(window.ItemsViewModels().size(), 2u);
    auto group = [&window](size_t i) {
        // The window lists its entries by interface, and the group is a member of the concrete
        // class, hence the cast.
        return std::dynamic_pointer_cast<IdleLootWindowItemViewModel>(window.ItemsViewModels()[i])->Group();
    };
    EXPECT_EQ(group(0), Defense);
    EXPECT_EQ(group(1), Water);
    EXPECT_EQ(window.MultiplierPriceText(), "$4.99");
    EXPECT_TRUE(window.IsMultiplyButtonVisible().Value());
    // The purchase goes through the fake store, and the offer hides without any tick or refresh.
    // Back only calls the context's callback, and Dispose drops the entries.
    window.HandleMultiplyButtonClick();
    EXPECT_FALSE(window.IsMultiplyButtonVisible().Value());
    window.HandleBackButtonClick();
    EXPECT_EQ(ui, (Events{"window hidden"}));
    window.Dispose();
    EXPECT_TRUE(window.ItemsViewModels().empty());
}

TEST_F(IdleLootWindowsTest, AWindowWithoutUnlockedGroupsHasNoEntries) {
    settings.Set({Group(Water, 600, {CraftingTests::Generator(IdleLootGeneratorId::WaterTank, {{ItemId::Water, 12}}, "later")})}, {});
    // The group needs the task "later", number 5, while the session has only reached "now", number
    // 1. With 1 below 5 the group stays locked and the window lists nothing.
    taskNumbers = {{"later", 5}, {"now", 1}};
    session.latest = "now";
    Make();
    IdleLootWindowViewModel window(Context());
    EXPECT_TRUE(window.ItemsViewModels().empty());
    window.Dispose();
}

TEST_F(IdleLootWindowsTest, AClaimFliesEachItemFromItsIconThenRestarts) {
    settings.Set({Group(Water, 100, {CraftingTests::Generator(IdleLootGeneratorId::WaterTank, {{ItemId::Water, 30}, {ItemId::Wood, 2}})})}, {});
    Make().OnSecondsTick();  // the first cycle is full
    IdleLootWindowItemViewModel entry(Water, Context());
    entry.HandleClaimButtonClick({{ItemId::Water, Icon(7.0f)}});  // Wood has no cell icon: it is added without flying
    // The limit of 10 is passed along with the full 30; it bounds the icons and not the items.
    // Both items are added to the inventory, although only the one with an icon flies.
    EXPECT_EQ(flights.flights, (Events{"Water x30 from 7 max 10"}));
    EXPECT_EQ(added, (Events{"Water 30 IdleLootReward", "Wood 2 IdleLootReward"}));
    // The claim restarts the cycle from the current time, so the group is done again exactly one
    // cycle of 100 s later.
    EXPECT_EQ(model->GetGeneratorGroup(Water)->DoneTime(), Now() + 100);
    entry.HandleSkipTimeButtonClick();
    EXPECT_EQ(skipWindows.opened, (Events{"Water"}));
    entry.Dispose();
}

// ---- the go windows ----

TEST_F(IdleLootWindowsTest, TheGoWindowOpensItsPopupOnlyForItsOwnGenerator) {
    WaterGroup(100, 4);
    Make().StartGenerating(Water);
    IdleLootGenerator* tank = Generator(IdleLootGeneratorId::WaterTank);
    IdleLootGenerator* other = Generator(IdleLootGeneratorId::DefenseTower);
    IdleLootGoWindowViewModel window(Context(), *tank);
    EXPECT_EQ(window.ItemNameText(), "Snow melter");
    EXPECT_FALSE(window.IsPopupVisible().Value());
    // Every go window hears each interaction, so the view model has to compare the interactable
    // with its own generator. The first event is for another generator and must leave the popup
    // closed.
    interaction.started.Raise(*other);
    EXPECT_FALSE(window.IsPopupVisible().Value());
    interaction.started.Raise(*tank);
    EXPECT_TRUE(window.IsPopupVisible().Value());
    EXPECT_TRUE(window.IsTimeUntilClaimLabelVisible().Value());
    EXPECT_FALSE(window.IsClaimButtonVisible().Value());

    // No UpdateProgress call is needed here: the claim button and the time label follow the model,
    // and the first whole Water arrives at 25 s. The two are opposites throughout this test.
    Pass(25);
    EXPECT_TRUE(window.IsClaimButtonVisible().Value());
    EXPECT_FALSE(window.IsTimeUntilClaimLabelVisible().Value());
    interaction.ended.Raise(*tank);
    EXPECT_FALSE(window.IsPopupVisible().Value());
    window.Dispose();
}

TEST_F(IdleLootWindowsTest, AnOffScreenGoWindowCatchesUpWhenItComesBack) {
    WaterGroup(100, 4);
    Make().StartGenerating(Water);
    IdleLootGoWindowViewModel window(Context(), *Generator(IdleLootGeneratorId::WaterTank));
    // While off screen the window ignores UpdateProgress, so it still shows an unfinished cycle
    // after the full 100 s. Coming back on screen refreshes it at once, with no further tick.
    window.HandleVisibilityChanged(false);
    Pass(100);
    window.UpdateProgress();
    EXPECT_FALSE(window.IsCompletedStateVisible().Value());
    window.HandleVisibilityChanged(true);
    EXPECT_TRUE(window.IsCompletedStateVisible().Value());
    EXPECT_FLOAT_EQ(window.ProgressBarFillRatio().Value(), 1.0f);
    window.Dispose();
}

TEST_F(IdleLootWindowsTest, TheBadgeShowsTheItemOfASingleItemGroupAndItsStateEachSecond) {
    settings.Set({Group(Water, 100, {CraftingTests::Generator(IdleLootGeneratorId::WaterTank, {{ItemId::Water, 4}})}),
                  Group(Defense, 100, {CraftingTests::Generator(IdleLootGeneratorId::DefenseTower, {{ItemId::Metal, 1}, {ItemId::Wood, 1}})})},
                 {});
    Make().StartGenerating(Water);
    // A group with one kind of item has a picture to show on its badge. The Defense group makes
    // both Metal and Wood, so no single picture fits and the icon is left out.
    IdleLootGoWindowCompactViewModel single(Context(), Water);
    IdleLootGoWindowCompactViewModel mixed(Context(), Defense);
    EXPECT_EQ(single.Icon(), "Sprites/Items/Water");
    EXPECT_EQ(mixed.Icon(), "");
    EXPECT_FALSE(single.IsInProgressStateVisible().Value());  // until the first second
    // The clock moves without a tick of the model. The badge works out its state from the time
    // when its own tick comes, here halfway through the 100 s cycle.
    Engine::Clock::Advance(50);
    single.OnSecondsTick();
    EXPECT_TRUE(single.IsInProgressStateVisible().Value());
    EXPECT_FALSE(single.IsCompletedStateVisible().Value());
    single.Dispose();
    mixed.Dispose();
}

// ---- the HUD button ----

TEST_F(IdleLootWindowsTest, TheHudButtonsDotFollowsFinishedGroups) {
    settings.Set({Group(Water, 100, {CraftingTests::Generator(IdleLootGeneratorId::WaterTank, {{ItemId::Water, 4}}, "melter")})}, {});
    taskNumbers = {{"melter", 3}, {"start", 1}};
    session.latest = "start";
    Make();
    // The button is made while the only group is still locked, so it has to pick up a group that
    // appears later. Reaching "melter" unlocks it and the next model tick starts it with a full
    // cycle, which lights the dot.
    IdleLootButtonViewModel button(Context());
    EXPECT_FALSE(button.IsNotifyIconVisible().Value());  // no unlocked group
    session.Reach("melter");
    model->OnSecondsTick();  // the new group's first cycle is full at once
    EXPECT_TRUE(button.IsNotifyIconVisible().Value());
    model->Claim(Water, true);
    EXPECT_FALSE(button.IsNotifyIconVisible().Value());
    button.HandleButtonClick();
    EXPECT_EQ(ui, (Events{"window shown"}));
    button.Dispose();
}

}  // namespace IdleLootWindowsTestsLocal
}  // namespace CraftingTests
