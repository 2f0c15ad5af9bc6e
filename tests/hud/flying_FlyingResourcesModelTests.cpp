/*
 * Follows resource icons from being scheduled to landing, along with the count of resources still
 * on their way. Scheduling raises the pending count, starting a flight splits the amount over
 * pooled icons, and an icon that lands lowers the count by its share. The fixture records both
 * events of the model, so the tests can compare the exact deltas and landed shares. Further tests
 * go through the facade, which schedules and starts in one call and passes the model's events on.
 * The last one checks the item filter of a resource pool.
 */
#include <memory>
#include <numeric>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "crafting/views/IResourcesFlightDestination.h"
#include "framework/BraskLogCapture.h"
#include "framework/RegisterFrameworkTypes.h"
#include "framework/pools/SimplePool.h"
#include "hud/RegisterHudTypes.h"
#include "hud/flying/DynamicResourcesFlightDestinationComponent.h"
#include "hud/flying/FlyingResourcesFacadeModel.h"
#include "hud/flying/FlyingResourcesModel.h"
#include "hud/flying/ResourcesPool.h"
#include "items/catalogue/ItemsSettings.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RegisterPlatformUiTypes.h"
#include "tests/support/TestHost.h"

namespace HudTests {
namespace FlyingResourcesModelTestsLocal {

using Tundralis::ItemId;
using Tundralis::UI::DynamicResourcesFlightDestinationComponent;
using Tundralis::UI::FlyingResourcesFacadeModel;
using Tundralis::UI::FlyingResourcesModel;
using Tundralis::UI::FlyingResourceViewModel;

// Answers one rect for every item, or none.
class FixedDestination : public Tundralis::UI::IResourcesFlightDestination {
public:
    Engine::RectTransform* GetDestination(ItemId) override { return rect; }
    Engine::RectTransform* rect = nullptr;
};

// An icon pool, a holder rect and a bar slot at (300, 200) inside it.
class FlyingResourcesTest : public ::testing::Test {
protected:
    // The order matters: types are registered before the template that names them is loaded, and
    // the model loads its assets once the pool has its template.
    FlyingResourcesTest() {
        auto& types = Engine::TypeRegistry::Global();
        // The type registry is global and outlives a test, so types are added just when an earlier
        // test has not done so.
        if (!types.Contains("Engine.RectTransform")) Engine::RegisterPlatformUiTypes(types);
        if (!types.Contains("Brask.SimplePool")) Brask::RegisterFrameworkTypes(types);
        if (!types.Contains("Tundralis.UI.FlyingResourceView")) Tundralis::UI::RegisterHudTypes(types);
        host.WriteContent("templates/Icon.json", R"({"name": "Icon", "components": [
            {"$type": "Engine.RectTransform"}, {"$type": "Engine.Image"},
            {"$type": "Tundralis.UI.FlyingResourceView"}]})");
        const nlohmann::json catalogue = nlohmann::json::parse(R"({
            "_resources": [{"_id": "Wood", "_category": "Resource"}, {"_id": "Metal", "_category": "Resource"}]})");
        Engine::FieldReader reader(&catalogue, nullptr, "Items");
        items.ReadFields(reader);

        pool = Engine::GameObject::Create("Pool")->AddComponent<Brask::SimplePool>();
        pool->SetTemplate(&host.GetRuntime().LoadTemplate("Icon"));
        holder = Engine::GameObject::Create("Holder")->AddComponent<Engine::RectTransform>();
        slot = Engine::GameObject::Create("Slot")->AddComponent<Engine::RectTransform>();
        // Parenting without keeping the world position, then setting the local one, makes (300,
        // 200) relative to the holder, the space in which flight destinations are checked.
        slot->GetTransform()->SetParent(holder->GetTransform(), false);
        slot->GetTransform()->SetLocalPosition(glm::vec3(300.0f, 200.0f, 0.0f));
        destination.rect = slot;

        model = std::make_unique<FlyingResourcesModel>(*pool, &items);
        model->LoadAssets();
        // Scheduling reports a positive delta, landing or dropping a negative one.
        changes = Engine::Subscription(model->PendingResourceCountChanged(),
                                       [this](ItemId, int delta) { deltas.push_back(delta); });
        removed = Engine::Subscription(model->FlyingResourceRemoved(),
                                       [this](FlyingResourceViewModel& vm) { landedShares.push_back(vm.RealAmount()); });
    }

    // Does not schedule anything. A test has to call ScheduleFlight with the same amount first, or
    // StartFlight ignores the flight.
    FlyingResourcesModel::FlightArgs Args(ItemId id, int amount, int maxIcons) {
        FlyingResourcesModel::FlightArgs args;
        args.itemId = id;
        args.amount = amount;
        args.root = holder;
        args.destination = &destination;
        args.maxFlyingItemsCount = maxIcons;
        return args;
    }

    // Lists the shares in the order of the icons, so the position of the remainder can be checked.
    static std::vector<int> Shares(const FlyingResourcesModel::ViewModels& flying) {
        std::vector<int> shares;
        for (const auto& vm : flying) shares.push_back(vm->RealAmount());
        return shares;
    }

    Tests::TestHost host;
    Brask::BraskLogCapture braskLog;
    Tundralis::ItemsSettings items;
    Brask::SimplePool* pool = nullptr;
    Engine::RectTransform* holder = nullptr;
    Engine::RectTransform* slot = nullptr;
    FixedDestination destination;
    // Declared after the pool's host and the items it uses, so it is destroyed before them.
    std::unique_ptr<FlyingResourcesModel> model;
    std::vector<int> deltas;
    std::vector<int> landedShares;
    // The subscriptions come last so that they end first, while the model and the vectors their
    // callbacks fill still exist.
    Engine::Subscription changes;
    Engine::Subscription removed;
};

struct ShareCase {
    const char* name;
    int amount;
    int maxIcons;
    std::vector<int> shares;
};

class FlightSharesTest : public FlyingResourcesTest, public ::testing::WithParamInterface<ShareCase> {};

// The number of icons is the smaller of amount and limit. 7 over 3 icons gives 7 / 3 = 2 each and
// 7 - 2 * 2 = 3 on the last; 7 with a limit of 10 gives seven icons of 1.
TEST_P(FlightSharesTest, IconsSplitTheAmountWithTheRemainderOnTheLast) {
    const ShareCase& c = GetParam();
    model->ScheduleFlight(ItemId::Wood, c.amount);
    const auto flying = model->StartFlight(Args(ItemId::Wood, c.amount, c.maxIcons));
    EXPECT_EQ(Shares(flying), c.shares);
    EXPECT_EQ(model->FlyingCount(), c.shares.size());
    // Starting a flight leaves the count alone; it falls on landing.
    EXPECT_EQ(model->GetPendingResources(ItemId::Wood), c.amount);
    for (size_t i = 1; i < flying.size(); ++i) {
        // Icons leave one after another, 0.03 to 0.07 s apart, with a small tolerance for float
        // rounding.
        const float gap = flying[i]->Delay() - flying[i - 1]->Delay();
        EXPECT_GE(gap, 0.03f - 1e-4f);
        EXPECT_LE(gap, 0.07f + 1e-4f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Flights, FlightSharesTest,
    ::testing::Values(ShareCase{"SevenByThree", 7, 3, {2, 2, 3}}, ShareCase{"SevenByTen", 7, 10, {1, 1, 1, 1, 1, 1, 1}},
                      ShareCase{"OneByThree", 1, 3, {1}}),
    [](const ::testing::TestParamInfo<ShareCase>& info) { return std::string(info.param.name); });

TEST_F(FlyingResourcesTest, CounterRisesPerLandedShareAndEndsAtZero) {
    model->ScheduleFlight(ItemId::Wood, 7);
    const auto flying = model->StartFlight(Args(ItemId::Wood, 7, 3));
    ASSERT_EQ(flying.size(), 3u);
    EXPECT_EQ(flying[0]->Destination(), glm::vec3(300.0f, 200.0f, 0.0f));
    std::vector<int> pendingSeen;
    // The frame limit turns a flight that never lands into a failed check instead of an endless
    // loop.
    for (int frame = 0; frame < 400 && model->FlyingCount() > 0; ++frame) {
        host.StepFrames(1);
        const int pending = model->GetPendingResources(ItemId::Wood);
        if (pendingSeen.empty() || pendingSeen.back() != pending) pendingSeen.push_back(pending);
    }
    EXPECT_EQ(model->FlyingCount(), 0u);
    EXPECT_EQ(landedShares, (std::vector<int>{2, 2, 3}));
    EXPECT_EQ(pendingSeen.back(), 0);
    // The schedule adds 7, then the shares take the count through 5 and 3 down to 0. The deltas
    // are compared exactly because two landings in one frame would show as a single step in
    // pendingSeen.
    EXPECT_EQ(deltas, (std::vector<int>{7, -2, -2, -3}));
    EXPECT_EQ(pool->ActiveCount(), 0u);
}

TEST_F(FlyingResourcesTest, PauseFreezesIconsMidFlight) {
    model->ScheduleFlight(ItemId::Wood, 3);
    model->StartFlight(Args(ItemId::Wood, 3, 3));
    host.StepFrames(20);
    // The time scale is global, so it is put back before the checks. The count of flying icons is
    // taken while time still stands.
    Engine::Time::SetTimeScale(0.0f);
    host.StepFrames(300);
    const size_t frozen = model->FlyingCount();
    Engine::Time::SetTimeScale(1.0f);
    EXPECT_EQ(frozen, 3u);
    EXPECT_EQ(model->GetPendingResources(ItemId::Wood), 3);
    host.StepFrames(300);
    EXPECT_EQ(model->FlyingCount(), 0u);
}

TEST_F(FlyingResourcesTest, DestinationWithoutRectDropsTheWholeAmountInOneEvent) {
    destination.rect = nullptr;
    model->ScheduleFlight(ItemId::Metal, 5);
    // Forgets the +5 of the scheduling. What remains must be one -5, not the separate shares 1, 1
    // and 3.
    deltas.clear();
    EXPECT_TRUE(model->StartFlight(Args(ItemId::Metal, 5, 3)).empty());
    EXPECT_EQ(deltas, (std::vector<int>{-5}));
    EXPECT_EQ(model->GetPendingResources(ItemId::Metal), 0);
    EXPECT_EQ(pool->ActiveCount(), 0u);
}

TEST_F(FlyingResourcesTest, FlightWithoutIconsOrPendingChangesNothingLeftBehind) {
    // Nothing scheduled: ignored.
    EXPECT_TRUE(model->StartFlight(Args(ItemId::Wood, 4, 3)).empty());
    EXPECT_TRUE(deltas.empty());
    // Scheduled, but no icon may fly: it counts as arrived.
    model->ScheduleFlight(ItemId::Wood, 4);
    // With a limit of 0 no icon could ever land and lower the count, so the start has to clear the
    // pending 4 itself.
    EXPECT_TRUE(model->StartFlight(Args(ItemId::Wood, 4, 0)).empty());
    EXPECT_EQ(model->GetPendingResources(ItemId::Wood), 0);
}

// Wood is in the air as three icons while Metal still waits for the next frame. Both counts must
// drop to zero, but Metal has no icons yet, so just the three Wood shares are reported as removed.
TEST_F(FlyingResourcesTest, ForceFinishLandsEverythingAndStopsTheWaitingStart) {
    model->ScheduleFlight(ItemId::Wood, 7);
    model->StartFlight(Args(ItemId::Wood, 7, 3));
    model->ScheduleFlight(ItemId::Metal, 4);
    model->StartFlightInNextFrame(Args(ItemId::Metal, 4, 2));
    model->ForceFinishFlight();
    EXPECT_EQ(model->GetPendingResources(ItemId::Wood), 0);
    EXPECT_EQ(model->GetPendingResources(ItemId::Metal), 0);
    EXPECT_EQ(landedShares.size(), 3u);
    EXPECT_EQ(pool->ActiveCount(), 0u);
    // Gives the waiting Metal start its chance to run; had it not been cancelled, icons would
    // appear here.
    host.StepFrames(5);
    EXPECT_EQ(model->FlyingCount(), 0u);
    EXPECT_EQ(pool->ActiveCount(), 0u);
    // Whatever was added was also taken away: 7 + 4 - 7 - 4 = 0.
    EXPECT_EQ(std::accumulate(deltas.begin(), deltas.end(), 0), 0);
}

TEST_F(FlyingResourcesTest, NextFrameStartFliesOneFrameLater) {
    model->ScheduleFlight(ItemId::Metal, 4);
    model->StartFlightInNextFrame(Args(ItemId::Metal, 4, 2));
    EXPECT_EQ(model->FlyingCount(), 0u);
    host.StepFrames(1);
    EXPECT_EQ(model->FlyingCount(), 2u);
}

TEST_F(FlyingResourcesTest, LandingWithoutPendingIsLoggedAndReleasesTheView) {
    model->ScheduleFlight(ItemId::Wood, 2);
    const auto flying = model->StartFlight(Args(ItemId::Wood, 2, 1));
    ASSERT_EQ(flying.size(), 1u);
    // Takes the pending amount away by hand while the icon is still flying, so the landing below
    // finds nothing to lower.
    model->ChangedPendingResourcesCount(ItemId::Wood, -2);
    model->ItemReachedDestination(*flying[0]);
    EXPECT_TRUE(braskLog.Contains(Engine::LogLevel::Error,
                                       "Flying resource item of type Wood reached resource panel, but there is no "
                                       "pending resources of this type."));
    EXPECT_FALSE(model->IsStillFlying(*flying[0]));
    // The count stays at 0 instead of going to -2, and the icon still returns to the pool.
    EXPECT_EQ(model->GetPendingResources(ItemId::Wood), 0);
    EXPECT_EQ(pool->ActiveCount(), 0u);
}

struct CustomCase {
    const char* name;
    int count;
    size_t icons;
    int lastShare;
};

class CustomDestinationTest : public FlyingResourcesTest, public ::testing::WithParamInterface<CustomCase> {};

// Up to 21 items get an icon each. 22 items fly as 20 icons: 22 / 20 = 1 for the first 19, and 22
// - 19 = 3 for the last.
TEST_P(CustomDestinationTest, OneIconPerItemUpToTwentyOne) {
    const CustomCase& c = GetParam();
    FlyingResourcesFacadeModel facade(nullptr, *model);
    int forwarded = 0;
    // Subscribes on the facade, not the model, to show that the event is passed on. The sum equals
    // the count because the facade schedules the flight itself.
    Engine::Subscription sub(facade.PendingResourceCountChanged(), [&forwarded](ItemId, int delta) { forwarded += delta; });
    const auto flying = facade.StartFlightToCustomDestination(ItemId::Wood, c.count, glm::vec3(0.0f), destination, holder);
    // Stops the test on a mismatch, because back() on an empty list is undefined.
    ASSERT_EQ(flying.size(), c.icons);
    EXPECT_EQ(flying.back()->RealAmount(), c.lastShare);
    EXPECT_EQ(forwarded, c.count);
    EXPECT_EQ(facade.GetPendingResources(ItemId::Wood), c.count);
}

INSTANTIATE_TEST_SUITE_P(Facade, CustomDestinationTest,
                         ::testing::Values(CustomCase{"TwentyOneItems", 21, 21, 1}, CustomCase{"TwentyTwoItems", 22, 20, 3}),
                         [](const ::testing::TestParamInfo<CustomCase>& info) { return std::string(info.param.name); });

// With null as the facade's first argument there is no panel to fly to or from. Neither call may
// schedule anything, since a pending amount without icons would never come down.
TEST_F(FlyingResourcesTest, HudFlightsNeedTheHudWindow) {
    FlyingResourcesFacadeModel facade(nullptr, *model);
    facade.StartFlightToItemsPanel(ItemId::Wood, 5, glm::vec3(0.0f), 3);
    facade.StartFlightFromItemsPanel(ItemId::Wood, 5, destination, 3);
    // Lets a start put off to the next frame show itself, if there were one.
    host.StepFrames(2);
    EXPECT_EQ(facade.GetPendingResources(ItemId::Wood), 0);
    EXPECT_TRUE(deltas.empty());
}

TEST_F(FlyingResourcesTest, AFlightToASlidingInventoryCountsAsPendingAndSlidesItIn) {
    FlyingResourcesFacadeModel facade(nullptr, *model);
    auto* sliding = Engine::GameObject::Create("Inventory")->AddComponent<DynamicResourcesFlightDestinationComponent>();
    auto* panel = sliding->GetGameObject()->AddComponent<Engine::RectTransform>();
    // As the hidden place is -400, the mirrored place on screen is 400.
    panel->SetAnchoredPosition({-400.0f, 0.0f});
    sliding->SetViews(panel, slot);
    sliding->Init();
    // A limit of 10 for 4 items gives four icons of 1. The amount is pending and the panel is
    // sliding as soon as the call returns.
    facade.StartFlightToDynamicInventory(ItemId::Metal, 4, glm::vec3(0.0f), *sliding, holder, true, 10);
    EXPECT_EQ(facade.GetPendingResources(ItemId::Metal), 4);
    EXPECT_TRUE(sliding->IsAppearing());
    host.StepFrames(45);  // 0.5 s
    EXPECT_NEAR(panel->GetAnchoredPosition().x, 400.0f, 0.01f);
    // At the same frame length as above this is another 3 s, enough for the icons to land.
    host.StepFrames(270);
    EXPECT_EQ(facade.GetPendingResources(ItemId::Metal), 0);
    EXPECT_EQ(landedShares, (std::vector<int>{1, 1, 1, 1}));
}

// A name that is no item gives a warning and does not stop the reading: Metal comes after it and
// is kept. Coins is a known item but is not listed, so it is not in the pool.
TEST(ResourcesPoolTest, KeepsItemNamesAndSkipsOthers) {
    Brask::BraskLogCapture log;
    const Tundralis::UI::ResourcesPool pool({"Wood", "NotAnItem", "Metal"});
    EXPECT_TRUE(pool.HasItemId(ItemId::Wood));
    EXPECT_TRUE(pool.HasItemId(ItemId::Metal));
    EXPECT_FALSE(pool.HasItemId(ItemId::Coins));
    EXPECT_TRUE(log.ContainsSubstring(Engine::LogLevel::Warning, "NotAnItem"));
}

}  // namespace FlyingResourcesModelTestsLocal
}  // namespace HudTests
