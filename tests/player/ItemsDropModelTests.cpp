/*
 * Checks how a drop is split over thrown pickups and what becomes of them. Drop3dItem credits the
 * inventory and schedules the flights at once, while the pickups stay in the model's launched
 * list. Update later retires them by the injected clock and returns them to the pool. The fixture
 * supplies a recording flights object and a clock that moves only when a test changes now.
 */
#include <algorithm>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "crafting/IFlyingResources.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"
#include "player/destructibles/ItemsDropModel.h"
#include "tests/player/PickupPool.h"
#include "tests/support/CreditsInventory.h"
#include "tests/support/TestHost.h"

namespace PlayerTests {
namespace ItemsDropModelTestsLocal {

using namespace Tundralis::Gameplay;
using Tundralis::ItemId;

class RecordingFlights : public Tundralis::IFlyingResources {
public:
    int GetPendingResources(ItemId id) const override {
        // Looks the id up with find, because operator[] would insert an entry and cannot be used
        // in a const method.
        auto found = pending.find(id);
        return found != pending.end() ? found->second : 0;
    }
    Engine::Event<ItemId, int>& PendingResourceCountChanged() override { return changed; }
    void ScheduleFlight(ItemId id, int count) override { pending[id] += count; }
    void ForceFinishFlight() override {
        ++finished;
        pending.clear();
    }
    std::map<ItemId, int> pending;
    Engine::Event<ItemId, int> changed;
    int finished = 0;
};

class ItemsDropModelTest : public ::testing::Test {
protected:
    // The model gets pointers to fixture members, and its clock reads now on each call, so a test
    // moves time by changing that field. Assets are loaded here, before any drop.
    ItemsDropModelTest() {
        pool = MakePickupPool(host);
        ItemsDropModel::Collaborators collaborators;
        collaborators.inventory = &inventory;
        collaborators.pool = pool;
        collaborators.flyingResources = &flights;
        collaborators.clock = [this] { return now; };
        model = std::make_unique<ItemsDropModel>(collaborators);
        model->LoadAssets();
    }

    std::vector<int> Shares() const {
        std::vector<int> shares;
        for (const auto& pickup : model->LaunchedMaterials()) shares.push_back(pickup->RealAmount);
        return shares;
    }

    Tests::TestHost host;
    Tests::CreditsInventory inventory;
    RecordingFlights flights;
    Brask::SimplePool* pool = nullptr;
    float now = 10.0f;
    // Declared last and so destroyed first, before the inventory, flights and host it was built
    // on.
    std::unique_ptr<ItemsDropModel> model;
};

struct SplitCase {
    const char* name;
    int amount;
    float max;
    std::vector<int> shares;
};

class DropSplitTest : public ItemsDropModelTest, public ::testing::WithParamInterface<SplitCase> {};

TEST_P(DropSplitTest, ThePickupsShareTheAmountAndTheInventoryGainsItAtOnce) {
    const SplitCase& c = GetParam();
    model->Drop3dItem(ItemDropConfig(ItemId::Wood, c.amount), {0, 0, 0}, "GatheringDrop", c.max);
    EXPECT_EQ(Shares(), c.shares);
    // One record is expected even when nothing is thrown: an amount of -4 is recorded as 0.
    ASSERT_EQ(inventory.added.size(), 1u);
    EXPECT_EQ(inventory.added[0].amount, std::max(c.amount, 0)) << "a drop never removes items";
    EXPECT_EQ(inventory.added[0].source, "GatheringDrop");
    EXPECT_EQ(flights.GetPendingResources(ItemId::Wood), c.shares.empty() ? 0 : c.amount);
}

std::vector<int> Repeat(int value, int count, int last) {
    std::vector<int> shares(static_cast<size_t>(count), value);
    // On an empty vector back() is undefined, hence the check.
    if (count > 0) shares.back() = last;
    return shares;
}

// With 100 items and a cap of 30, each pickup holds 100 / 30 = 3; the first 29 carry 87 and the
// last takes the remaining 13. The unlimited cap is the largest float, which does not fit in an
// int, so it cannot simply be cast to a count.
INSTANTIATE_TEST_SUITE_P(
    Amounts, DropSplitTest,
    ::testing::Values(SplitCase{"FewerThanTheCap", 7, 30.0f, Repeat(1, 7, 1)},
                      SplitCase{"TheLastCarriesTheRest", 100, 30.0f, Repeat(3, 30, 13)},
                      SplitCase{"NoLimit", 12, std::numeric_limits<float>::max(), Repeat(1, 12, 1)},
                      SplitCase{"NothingToThrow", 0, 30.0f, {}},
                      SplitCase{"BelowZeroAddsNothing", -4, 30.0f, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ItemsDropModelTest, PickupsTurnIntoFlightsOnTheGameplayClockAndGoBackToThePool) {
    model->Drop3dItem(ItemDropConfig(ItemId::Wood, 5), {0, 0, 0}, "GatheringDrop", 30.0f);
    ASSERT_EQ(pool->ActiveCount(), 5u);
    // Steps the host without touching now, so these frames do not age the pickups.
    host.StepFrames(5);
    now += 1.49f;
    model->Update();
    EXPECT_EQ(model->LaunchedMaterials().size(), 5u);
    EXPECT_EQ(flights.finished, 0);
    // The time since the drop goes from 1.49 to 2.01, and the pickups are retired somewhere
    // between the two.
    now += 0.52f;
    model->Update();
    EXPECT_TRUE(model->LaunchedMaterials().empty());
    EXPECT_EQ(pool->ActiveCount(), 0u);
    EXPECT_GE(flights.finished, 1) << "no HUD window: the flights finish at once";
    EXPECT_EQ(flights.GetPendingResources(ItemId::Wood), 0);
}

}  // namespace ItemsDropModelTestsLocal
}  // namespace PlayerTests
