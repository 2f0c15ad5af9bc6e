/*
 * Checks the values a craft progress panel shows while its timer runs, with a fake timer source in
 * place of the craft model. The fixture pins the clock, writes and loads two small settings assets
 * and gives the fake one running craft. Tests build the view model with Make(), change the record
 * or the clock, and call Frame() to let it update.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "crafting/CraftProgressViewModel.h"
#include "crafting/ICraftTimers.h"
#include "items/catalogue/ItemBackgroundSettings.h"
#include "items/catalogue/ItemsSettings.h"
#include "platform/core/Clock.h"
#include "spine/time/TimeModel.h"
#include "tests/items/ItemsTestSupport.h"

namespace CraftingTests {
namespace CraftProgressViewModelTestsLocal {

using namespace Tundralis;

constexpr std::int64_t T0 = 1'800'000'000;
constexpr WorkshopId Nails = WorkshopId::MechanicCraft_Nails;

// Holds at most one record, for the Nails workshop. Tests edit or reset it directly to act out a
// skip or a claim; other workshops have none.
struct FakeTimers : ICraftTimers {
    std::vector<std::pair<WorkshopId, CraftingItemRecord>> GetAllCraftingItemRecords() const override {
        std::vector<std::pair<WorkshopId, CraftingItemRecord>> all;
        if (record) all.emplace_back(Nails, *record);
        return all;
    }
    std::optional<CraftingItemRecord> GetCraftingItemRecord(WorkshopId workshop) const override {
        return workshop == Nails ? record : std::nullopt;
    }
    std::optional<CraftingItemRecord> record;
};

// Three nails due 45 s from now out of a 60 s craft, on a pinned clock.
class CraftProgressViewModelTest : public ItemsTests::InventoryFixture {
protected:
    CraftProgressViewModelTest() {
        Engine::Clock::Set(T0);
        // The content is written first, because the loads below look the assets up by these names.
        SettingsTests::WriteSettingsContent(
            host, {{"Items", "Tundralis.ItemsSettings", R"({"_resources": [{"_id": "Nail", "_icon": "Icons/Nail"}]})"},
                   {"Backgrounds", "Tundralis.ItemBackgroundSettings",
                    R"({"_types": [{"_type": "Common", "_background": "Bg/Common"}]})"}});
        _items = catalogue.LoadAsset<ItemsSettings>("Items");
        _backgrounds = catalogue.LoadAsset<ItemBackgroundSettings>("Backgrounds");
        timers.record = CraftingItemRecord{ItemId::Nail, 3, T0 + 45, false};
    }
    ~CraftProgressViewModelTest() override { Engine::Clock::UseDeviceClock(); }

    std::unique_ptr<CraftProgressViewModel> Make() {
        // The last argument is the duration of the whole craft, 60 s for all three nails.
        return std::make_unique<CraftProgressViewModel>(time, _items.ResultAs<ItemsSettings>(), _backgrounds.ResultAs<ItemBackgroundSettings>(),
                                      timers, Nails, 60.0f);
    }
    // The clock moves before the tick is raised, so handlers of the tick already see the new time.
    void Frame(std::int64_t now) {
        Engine::Clock::Set(now);
        time.FrameTick.Raise(1);
    }

    TimeModel time;
    FakeTimers timers;

private:
    Engine::AssetHandle _items;
    Engine::AssetHandle _backgrounds;
};

TEST_F(CraftProgressViewModelTest, ThePanelShowsTheProductAndTheShareDoneFromTheStart) {
    auto progress = Make();
    EXPECT_EQ(progress->ObjectIcon(), "Icons/Nail");
    EXPECT_EQ(progress->TierSprite(), "Bg/Common");
    EXPECT_EQ(progress->CountText(), "3");
    EXPECT_TRUE(progress->ShowTierIcon());
    EXPECT_TRUE(progress->DisableVideo());
    EXPECT_FALSE(progress->MilestoneState());
    // Read without any frame, so construction alone fills the values: 1 - 45 / 60 = 0.25.
    EXPECT_FLOAT_EQ(progress->Progress()->Value(), 0.25f);
    EXPECT_EQ(progress->TimeLeft()->Value(), "45s");
}

TEST_F(CraftProgressViewModelTest, EachFrameMovesTheShareAndAnOverdueCraftGoesPastOne) {
    auto progress = Make();
    Frame(T0 + 15);
    EXPECT_FLOAT_EQ(progress->Progress()->Value(), 0.5f);
    EXPECT_EQ(progress->TimeLeft()->Value(), "30s");
    // Now 30 s overdue: 1 + 30 / 60 = 1.5. Whoever draws the share has to limit it.
    Frame(T0 + 75);
    EXPECT_FLOAT_EQ(progress->Progress()->Value(), 1.5f) << "not clamped";
}

TEST_F(CraftProgressViewModelTest, ASkippedCraftShowsAtOnceAndAClaimedOneLeavesTheLastValues) {
    auto progress = Make();
    // The view model reads the record again on each frame, so a changed done time shows without
    // building it anew.
    timers.record->craftDoneTime = T0 + 5;
    Frame(T0);
    EXPECT_EQ(progress->TimeLeft()->Value(), "5s");
    timers.record.reset();
    Frame(T0 + 1);
    // With the record gone the panel keeps +5 as its done time, and at +1 that leaves 4 s.
    EXPECT_EQ(progress->TimeLeft()->Value(), "4s") << "the last done time counts on";
}

TEST_F(CraftProgressViewModelTest, AHiddenOrDisposedPanelStopsUpdating) {
    auto progress = Make();
    progress->SetVisibility(false);
    Frame(T0 + 15);
    EXPECT_FLOAT_EQ(progress->Progress()->Value(), 0.25f);
    progress->SetVisibility(true);
    // The same time as the hidden frame, which shows that the earlier one was skipped and that
    // updates resume.
    Frame(T0 + 15);
    EXPECT_FLOAT_EQ(progress->Progress()->Value(), 0.5f);
    // Disposing ends the updates while the object is still alive, and its last values stay
    // readable.
    progress->Dispose();
    Frame(T0 + 30);
    EXPECT_FLOAT_EQ(progress->Progress()->Value(), 0.5f);
}

}  // namespace CraftProgressViewModelTestsLocal
}  // namespace CraftingTests
