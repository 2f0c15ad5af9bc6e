/*
 * Checks how rewards become previews, where each preview flies on a tap, and how the window
 * reveals them. The base fixture replaces the flight functions with lambdas that write one line
 * per flight to a shared journal, so routing is tested by comparing strings. The window fixture
 * adds a real window built from a small cell template and drives it by stepping frames, 90 to the
 * second. The sound fixture puts running audio underneath to count the voices of the item sound.
 * Window parts have to be set before Init, which starts a reveal.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "hud/flying/IDynamicResourcesFlightDestination.h"
#include "hud/rewards/RewardsWindow.h"
#include "hud/rewards/RewardsWindowViewModel.h"
#include "items/catalogue/ItemsSettings.h"
#include "items/rewards/Reward.h"
#include "items/views/InventoryItemView.h"
#include "items/views/ItemPreviewViewModel.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/RegisterPlatformUiTypes.h"
#include "tests/hud/HudSoundAssets.h"
#include "tests/support/TestHost.h"

namespace HudTests {
namespace RewardsWindowTestsLocal {

using Tundralis::ItemId;
using Tundralis::ItemTypeAmountPair;
using Tundralis::UI::DestinationSelectionStrategy;
using Tundralis::UI::RewardsWindow;
using Tundralis::UI::RewardsWindowViewModel;

// A reward whose items are fixed.
class FixedReward : public Tundralis::Reward {
public:
    // Build runs here and not in the base constructor because a virtual call reaches this class's
    // Generate only once construction has got this far, and by then _fixed is filled. A class
    // derived from this one could not override Generate for this call.
    explicit FixedReward(std::vector<ItemTypeAmountPair> items) : Reward(1, Context{}), _fixed(std::move(items)) {
        Build(nullptr);
    }

protected:
    std::vector<ItemTypeAmountPair> Generate() override { return _fixed; }

private:
    std::vector<ItemTypeAmountPair> _fixed;
};

// Does nothing when flown to. The tests need only its address, to tell which destination a flight
// was given.
class Destination : public Tundralis::UI::IDynamicResourcesFlightDestination {
public:
    Engine::RectTransform* GetDestination(ItemId) override { return nullptr; }
    void StartAppear() override {}
    void KillAppear() override {}
};

// Each flight as "<route> <item> x<count>".
class RewardsTest : public ::testing::Test {
protected:
    RewardsTest() {
        // The categories decide the routes under Default: Wood and Metal are resources and Gems a
        // currency, which go to the bar, while the two tokens go to the backpack.
        const nlohmann::json catalogue = nlohmann::json::parse(R"({
            "_resources": [{"_id": "Wood", "_category": "Resource"}, {"_id": "Metal", "_category": "Resource"}],
            "_currencies": [{"_id": "Gems", "_category": "Currency"}],
            "_tokens": [{"_id": "ScavengePassSnowmobileToken", "_category": "Token"},
                        {"_id": "BattlePassToken", "_category": "Token"}]})");
        // Reads through a pointer to the local document, so the fields must be read before this
        // constructor returns.
        Engine::FieldReader reader(&catalogue, nullptr, "Items");
        items.ReadFields(reader);
        flights.toItemsPanel = [this](ItemId id, int count, glm::vec3, int maxIcons) {
            EXPECT_EQ(maxIcons, 10);
            journal.push_back("bar " + Name(id) + " x" + std::to_string(count));
        };
        // Unlike the backpack lambda below, this one does not check which destination it received;
        // the journal shows only that the custom route was taken.
        flights.toCustomDestination = [this](ItemId id, int count, glm::vec3, Tundralis::UI::IResourcesFlightDestination&) {
            journal.push_back("custom " + Name(id) + " x" + std::to_string(count));
        };
        // Besides the journal line, checks that the flight goes to the fixture's own backpack and
        // uses local coordinates with at most 10 icons.
        flights.toDynamicInventory = [this](ItemId id, int count, glm::vec3, Tundralis::UI::IDynamicResourcesFlightDestination& to,
                                            Engine::RectTransform*, bool useLocal, int maxIcons) {
            EXPECT_EQ(&to, &backpack);
            EXPECT_TRUE(useLocal);
            EXPECT_EQ(maxIcons, 10);
            journal.push_back("backpack " + Name(id) + " x" + std::to_string(count));
        };
    }

    static std::string Name(ItemId id) { return std::string(Brask::EnumName(id)); }

    // Makes a preview straight from an id and a count, without going through a reward, so nothing
    // is summed.
    std::shared_ptr<Tundralis::IInventoryItemViewModel> Preview(ItemId id, int count) {
        return std::make_shared<Tundralis::ItemPreviewViewModel>(id, count, &items, nullptr);
    }

    // The flights of one tap, each preview flying from its own rectangle.
    std::vector<std::string> Fly(RewardsWindowViewModel& viewModel) {
        // One rectangle per preview, matched by index, so both lists have the same length.
        std::vector<Engine::RectTransform*> rects;
        for (size_t i = 0; i < viewModel.ItemPreviews().size(); ++i)
            rects.push_back(Engine::GameObject::Create("Cell")->AddComponent<Engine::RectTransform>());
        viewModel.FlyItem(nullptr, rects);
        // This is the whole journal since the test began. A second call in the same test would
        // return the first tap's flights as well.
        return journal;
    }

    // Declared first, so it exists before the fixtures create game objects and is destroyed after
    // the other members.
    Tests::TestHost host;
    Tundralis::ItemsSettings items;
    RewardsWindowViewModel::Flights flights;
    Destination backpack;
    std::vector<std::string> journal;
};

// Metal is 2 + 1 = 3, Wood 3 + 4 = 7 and Gems 5. The order is that of first appearance, so Metal
// leads although the second reward lists it last.
TEST_F(RewardsTest, RewardsHoldingTheSameItemShowOnePreviewWithTheSumWhereTheItemFirstAppeared) {
    FixedReward first({{ItemId::Metal, 2}, {ItemId::Wood, 3}});
    FixedReward second({{ItemId::Gems, 5}, {ItemId::Wood, 4}, {ItemId::Metal, 1}});
    RewardsWindowViewModel viewModel(nullptr, &items, flights, &backpack, {&first, &second},
                                     DestinationSelectionStrategy::Default, std::nullopt);
    std::vector<std::pair<ItemId, int>> shown;
    for (const auto& preview : viewModel.ItemPreviews()) shown.emplace_back(preview->PreviewItemId(), preview->ItemCount());
    EXPECT_EQ(shown, (std::vector<std::pair<ItemId, int>>{{ItemId::Metal, 3}, {ItemId::Wood, 7}, {ItemId::Gems, 5}}));
    EXPECT_EQ(viewModel.ItemPreviews()[1]->Amount()->Value(), "7");

    // Built while the first view model is still alive: Gems must come out as 1, not 5 + 1 = 6, and
    // the first list must keep its three entries.
    FixedReward other({{ItemId::Gems, 1}});
    RewardsWindowViewModel next(nullptr, &items, flights, &backpack, {&other}, DestinationSelectionStrategy::Default,
                                std::nullopt);
    ASSERT_EQ(next.ItemPreviews().size(), 1u) << "a later construction starts from empty sums";
    EXPECT_EQ(next.ItemPreviews()[0]->ItemCount(), 1);
    EXPECT_EQ(viewModel.ItemPreviews().size(), 3u) << "an earlier list is its own";
}

// Where each item flies: custom destination, then the bar for resources and
// currencies under Default, else the opener's backpack, else nowhere.
struct RouteCase {
    const char* name;
    DestinationSelectionStrategy strategy;
    bool withBackpack;
    bool customSnowmobileToken;
    std::vector<std::string> flights;
    // GoogleTest finds this by its name and prints the case name in failures instead of the raw
    // bytes of the struct.
    friend void PrintTo(const RouteCase& c, std::ostream* out) { *out << c.name; }
};

class RewardRoutes : public RewardsTest, public ::testing::WithParamInterface<RouteCase> {};

TEST_P(RewardRoutes, EachItemFliesByCustomDestinationCategoryAndStrategy) {
    const RouteCase& c = GetParam();
    // Covers a resource, a currency and two tokens. Gems has an amount of 0 on purpose: wherever
    // it flies, the cases expect x1, so a zero amount still sends one icon.
    FixedReward pass({{ItemId::Wood, 3}, {ItemId::Gems, 0}, {ItemId::BattlePassToken, 2},
                      {ItemId::ScavengePassSnowmobileToken, 1}});
    std::optional<RewardsWindowViewModel::CustomDestinations> custom;
    // Declared before the view model, which gets its address through the map, so it outlives it.
    Destination passWindow;
    // Without the flag the optional stays empty, which is different from passing an empty map.
    if (c.customSnowmobileToken) custom = RewardsWindowViewModel::CustomDestinations{{ItemId::ScavengePassSnowmobileToken, &passWindow}};
    RewardsWindowViewModel viewModel(nullptr, &items, flights, c.withBackpack ? &backpack : nullptr, {&pass},
                                     c.strategy, custom);
    EXPECT_EQ(Fly(viewModel), c.flights);
}

// In the last case the strategy alone would send the snowmobile token to the backpack, as the
// third case shows; the custom entry takes that one item away and leaves the other three routes as
// they were. The lambda turns each case name into the test's suffix, so names must be unique and
// free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Routes, RewardRoutes,
    ::testing::Values(
        RouteCase{"DefaultSendsResourcesToTheBarAndTheRestToTheBackpack", DestinationSelectionStrategy::Default, true, false,
                  {"bar Wood x3", "bar Gems x1", "backpack BattlePassToken x2", "backpack ScavengePassSnowmobileToken x1"}},
        RouteCase{"DefaultWithoutABackpackFliesOnlyResources", DestinationSelectionStrategy::Default, false, false,
                  {"bar Wood x3", "bar Gems x1"}},
        RouteCase{"BackpackOnlySendsEverythingToTheBackpack", DestinationSelectionStrategy::BackpackOnly, true, false,
                  {"backpack Wood x3", "backpack Gems x1", "backpack BattlePassToken x2",
                   "backpack ScavengePassSnowmobileToken x1"}},
        RouteCase{"BackpackOnlyWithoutABackpackFliesNothing", DestinationSelectionStrategy::BackpackOnly, false, false, {}},
        RouteCase{"ACustomDestinationWinsOverCategoryAndStrategy", DestinationSelectionStrategy::BackpackOnly, true, true,
                  {"backpack Wood x3", "backpack Gems x1", "backpack BattlePassToken x2",
                   "custom ScavengePassSnowmobileToken x1"}}),
    [](const ::testing::TestParamInfo<RouteCase>& info) { return std::string(info.param.name); });

// --- the window ---

class RewardsWindowTest : public RewardsTest {
protected:
    RewardsWindowTest() {
        auto& types = Engine::TypeRegistry::Global();
        // The type registry is global and outlives a single test, so each registration is made
        // only if an earlier test has not made it.
        if (!types.Contains("Engine.RectTransform")) Engine::RegisterPlatformUiTypes(types);
        if (!types.Contains("Tundralis.InventoryItemView"))
            types.Register<Tundralis::InventoryItemView>("Tundralis.InventoryItemView");
        // Written before LoadTemplate asks for it by the name Cell further down.
        host.WriteContent("templates/Cell.json", R"({"name": "Cell", "components": [
            {"$type": "Engine.RectTransform"}, {"$type": "Tundralis.InventoryItemView"}]})");
        Engine::GameObject* object = Engine::GameObject::Create("Rewards");
        // Inactive until the parts are set, so the window is not activated without them.
        object->SetActive(false);
        window = object->AddComponent<RewardsWindow>();
        auto rect = [](const char* name) { return Engine::GameObject::Create(name)->AddComponent<Engine::RectTransform>(); };
        parts.leftHeaderLine = rect("Left");
        parts.rightHeaderLine = rect("Right");
        parts.centerHeaderText = rect("Title");
        parts.tapToContinue = Engine::GameObject::Create("Prompt")->AddComponent<Engine::CanvasGroup>();
        parts.lootGridRect = rect("Grid");
        parts.itemViewTemplate = &host.GetRuntime().LoadTemplate("Cell");
        window->SetParts(parts);
        prompt = parts.tapToContinue;
        object->SetActive(true);
    }

    // Hands over finished previews, so equal items stay separate: two entries of Wood give two
    // cells, where rewards would have been summed into one.
    std::shared_ptr<RewardsWindowViewModel> Shows(std::vector<std::pair<ItemId, int>> shown) {
        RewardsWindowViewModel::Previews previews;
        for (const auto& [id, count] : shown) previews.push_back(Preview(id, count));
        return std::make_shared<RewardsWindowViewModel>(nullptr, &items, flights, &backpack, std::move(previews),
                                                        DestinationSelectionStrategy::Default);
    }
    // Surplus views are kept but switched off, so the number shown differs from the number
    // created.
    size_t ActiveViews() const {
        size_t active = 0;
        for (const auto& view : window->CreatedItemViews()) active += view->GetGameObject()->IsActiveSelf() ? 1 : 0;
        return active;
    }

    // Kept as a member so that a test can change one part and pass the whole set to SetParts
    // again.
    RewardsWindow::Parts parts;
    RewardsWindow* window = nullptr;
    Engine::CanvasGroup* prompt = nullptr;
};

TEST_F(RewardsWindowTest, ItemsPopInOneAfterTheOtherAndThePromptPulsesAfterTheReveal) {
    window->Init(Shows({{ItemId::Wood, 3}, {ItemId::Metal, 2}, {ItemId::Gems, 1}}));
    ASSERT_EQ(window->CreatedItemViews().size(), 3u);
    auto scaleOf = [this](size_t i) { return window->ItemRects()[i]->GetTransform()->GetLocalScale().x; };
    // No frame has run since Init, so a cell starts at scale zero rather than flashing at full
    // size.
    EXPECT_FLOAT_EQ(scaleOf(0), 0.0f);
    // First item at 0.28 + 0.14 - 0.0467 = 0.373 s, then one every 0.0467 s.
    host.StepFrames(36);  // 0.40 s
    EXPECT_GT(scaleOf(0), 0.0f);
    EXPECT_FLOAT_EQ(scaleOf(2), 0.0f) << "the third starts at 0.467 s";
    // Another second, 1.4 s in all, which is well past the third item's start and the end of the
    // reveal.
    host.StepFrames(90);
    EXPECT_FLOAT_EQ(scaleOf(2), 0.85f) << "the default item scale";
    EXPECT_FALSE(window->IsRevealing());
    EXPECT_TRUE(window->IsPromptPulsing());
    // 0.3 s into watching the pulse: alpha has left 1 but must not fall below 0.5.
    host.StepFrames(27);
    EXPECT_LT(prompt->GetAlpha(), 1.0f);
    EXPECT_GE(prompt->GetAlpha(), 0.5f);
}

TEST_F(RewardsWindowTest, ASecondUseReusesTheViewsHidingTheSurplusAndMakesOnlyTheMissingOnes) {
    window->Init(Shows({{ItemId::Wood, 3}, {ItemId::Metal, 2}, {ItemId::Gems, 1}}));
    host.StepFrames(200);
    // Kept only to compare addresses: the next Init must fill this same view instead of making a
    // new one.
    const Tundralis::InventoryItemView* first = window->CreatedItemViews()[0].Get();
    window->Init(Shows({{ItemId::Gems, 9}}));
    host.StepFrames(200);
    // One item needs one view; the other two stay in the list, inactive, for later use.
    EXPECT_EQ(window->CreatedItemViews().size(), 3u);
    EXPECT_EQ(window->CreatedItemViews()[0].Get(), first);
    EXPECT_EQ(ActiveViews(), 1u);
    EXPECT_EQ(window->CreatedItemViews()[0]->ViewModel()->PreviewItemId(), ItemId::Gems);
    // Four entries against three existing views, so exactly one is created. Wood appears twice and
    // still takes two cells.
    window->Init(Shows({{ItemId::Wood, 1}, {ItemId::Metal, 1}, {ItemId::Gems, 1}, {ItemId::Wood, 2}}));
    host.StepFrames(200);
    EXPECT_EQ(window->CreatedItemViews().size(), 4u);
    EXPECT_EQ(ActiveViews(), 4u);
}

TEST_F(RewardsWindowTest, ATapDuringTheRevealFliesEveryItemAndDisablingCompletesTheReveal) {
    window->Init(Shows({{ItemId::Wood, 3}, {ItemId::BattlePassToken, 2}}));
    // 0.11 s, before the first item pops in at 0.373 s, so the tap has to fly items that are not
    // visible yet.
    host.StepFrames(10);
    window->OnTapToContinuePressed();
    EXPECT_EQ(journal, (std::vector<std::string>{"bar Wood x3", "backpack BattlePassToken x2"}));
    // Switching the window off must not leave cells half grown: each one jumps to its final scale
    // of 0.85 and stays active.
    window->GetGameObject()->SetActive(false);
    EXPECT_FALSE(window->IsRevealing());
    EXPECT_FALSE(window->IsPromptPulsing());
    for (Engine::RectTransform* rect : window->ItemRects()) {
        EXPECT_FLOAT_EQ(rect->GetTransform()->GetLocalScale().x, 0.85f);
        EXPECT_TRUE(rect->GetGameObject()->IsActiveSelf());
    }
}

TEST_F(RewardsWindowTest, AnEmptyListPlaysOnlyTheHeaderAndThePromptAndATapFliesNothing) {
    window->Init(Shows({}));
    EXPECT_TRUE(window->CreatedItemViews().empty());
    // One second. The prompt's fade ends at 0.373 + 0.6 = 0.973 s, so by now the pulse has taken
    // over.
    host.StepFrames(90);
    EXPECT_TRUE(window->IsPromptPulsing()) << "header 0.42 s, prompt from 0.373 s for 0.6 s";
    window->OnTapToContinuePressed();
    EXPECT_TRUE(journal.empty());
}

// The window with the audio playing its item sound.
class RewardsWindowSoundTest : protected HudSoundAssets, public RewardsWindowTest {
protected:
    RewardsWindowSoundTest() { StartAudio(); }
    // Clears the global audio services before either base is torn down, so they do not carry over
    // into the next test.
    ~RewardsWindowSoundTest() override { KorvaneAudio::AudioServices::Clear(); }
};

TEST_F(RewardsWindowSoundTest, EachItemSoundsInTwoDimensionsAsItPopsInAndAnEmptyListIsSilent) {
    KorvaneAudio::SoundEffect* appear = MakeEffect("ItemAppear");
    parts.itemAppearSfx = appear;
    // The fixture already set the parts without a sound, so they are handed over again, before
    // Init starts a reveal.
    window->SetParts(parts);
    window->Init(Shows({}));
    // 1.33 s, longer than the whole empty reveal, so a stray sound would have been caught.
    host.StepFrames(120);
    EXPECT_EQ(VoicesOf(appear), 0u);

    window->Init(Shows({{ItemId::Wood, 3}, {ItemId::Metal, 2}, {ItemId::Gems, 1}}));
    host.StepFrames(30);  // 0.33 s: before the first item
    EXPECT_EQ(VoicesOf(appear), 0u);
    host.StepFrames(6);  // 0.40 s: the first has popped in
    // Asserted rather than expected because the next lines read the first voice.
    ASSERT_EQ(VoicesOf(appear), 1u);
    EXPECT_FALSE(VoicesFor(appear)[0]->Is3D);
    EXPECT_EQ(VoicesFor(appear)[0]->Context.Object(), window);
    // 45 frames in all. The third item starts at 0.373 + 2 x 0.0467 = 0.467 s, so it has sounded
    // by 0.50 s.
    host.StepFrames(9);  // 0.50 s: all three, each 0.047 s after the one before
    EXPECT_EQ(VoicesOf(appear), 3u);
}

}  // namespace RewardsWindowTestsLocal
}  // namespace HudTests
