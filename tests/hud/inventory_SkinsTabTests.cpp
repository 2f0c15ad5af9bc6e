/*
 * Checks the inventory tab that lists battle pass skin sets: which sets appear and in what order,
 * whether a cell is owned, buyable or locked, and what a tap on a locked cell does. The fixture
 * puts the inventory, a fake pass source and a switch for listing every set into one context, and
 * the tests set these up before they build a tab. After a change of pass state they build a new
 * tab, whereas a newly created item is expected to show up in a tab that already exists.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "hud/inventory/IBattlePassSkinSets.h"
#include "hud/inventory/SkinsViewModel.h"
#include "items/inventory/Equipment.h"
#include "items/inventory/EquipmentManager.h"
#include "tests/items/ViewsTestSupport.h"

namespace HudTests {
namespace SkinsTabTestsLocal {

using Tundralis::ItemId;
using Tundralis::UI::SkinsContext;
using Tundralis::UI::SkinsViewModel;

class Passes : public Tundralis::IBattlePassSkinSets {
public:
    std::string CurrentBattlePassGuid() const override { return current; }
    bool CheckWasBattlePassCompleted(const std::string& guid) const override { return completed.count(guid) > 0; }
    // Anything other than "pass-2" is number 1, an unknown guid included.
    int GetNumber(const std::string& guid) const override { return guid == "pass-2" ? 2 : 1; }
    void ShowBattlePassWindow() override { ++shown; }
    // Left as it starts, this stands for no running pass, which the first test relies on.
    std::string current;
    std::set<std::string> completed;
    int shown = 0;
};

// The fixture's two sets: the skier's of pass 1, the hiker's of pass 2.
class SkinsTab : public ItemsTests::ViewsFixture {
protected:
    // The context borrows pointers into the fixture and a lambda over it, so neither it nor a tab
    // built from it may outlive the fixture.
    SkinsTab() {
        context.inventory = inventory.get();
        context.settings = settings;
        context.battlePass = &passes;
        // Reads the flag when called, so a test can flip it after the context was filled.
        context.areAllSkinSetsAvailable = [this] { return allAvailable; };
    }
    std::vector<std::string> Names(const SkinsViewModel& tab) const {
        std::vector<std::string> names;
        for (const auto& set : tab.SetViewModels()) names.push_back(set->Name());
        return names;
    }

    SkinsContext context;
    Passes passes;
    bool allAvailable = false;
};

TEST_F(SkinsTab, NoSetIsListedWithoutARunningPassEvenWhenOneWasCompleted) {
    passes.completed.insert("pass-1");
    EXPECT_TRUE(SkinsViewModel(context).SetViewModels().empty());
}

TEST_F(SkinsTab, TheCurrentPassesSetIsPrefixedAndCompletedOnesFollowInReverseOrder) {
    passes.current = "pass-2";
    passes.completed.insert("pass-1");
    SkinsViewModel tab(context);
    EXPECT_EQ(Names(tab), (std::vector<std::string>{"<color=#A6D950>Active Battle Pass 2 -</color> Hiker", "Skier"}));
    // With nothing completed only the running pass's set is left; the switch then brings the list
    // back to both sets.
    passes.completed.clear();
    EXPECT_EQ(Names(SkinsViewModel(context)), std::vector<std::string>{"<color=#A6D950>Active Battle Pass 2 -</color> Hiker"});
    allAvailable = true;
    EXPECT_EQ(Names(SkinsViewModel(context)).size(), 2u) << "the remote switch lists every set";
}

TEST_F(SkinsTab, CellsAreOwnedBuyableOrLockedAndALockedTapOpensTheBattlePass) {
    passes.current = "pass-2";
    passes.completed.insert("pass-1");
    // One of the skier's two pieces is owned, so a single set shows an owned and a missing cell
    // side by side.
    Create(ItemId::SkierOutfit);
    SkinsViewModel tab(context);
    // Index 1, because the running pass's set, the hiker's, comes first.
    const auto& skier = *tab.SetViewModels()[1]->SkinViewModels();
    ASSERT_EQ(skier.Count(), 2);
    EXPECT_FALSE(skier[0]->IsMissingStateActive()) << "the owned outfit";
    EXPECT_TRUE(skier[1]->IsMissingStateActive()) << "the backpack is not owned";
    EXPECT_TRUE(skier[1]->IsGetStateActive()) << "a completed pass's set is buyable";
    EXPECT_FALSE(skier[1]->IsDiscountLabelVisible()) << "never on a backpack";
    EXPECT_TRUE(skier[0]->IsDiscountLabelVisible());

    passes.completed.clear();
    SkinsViewModel locked(context);
    allAvailable = false;
    const auto& hiker = *locked.SetViewModels()[0]->SkinViewModels();
    ASSERT_EQ(hiker.Count(), 1);
    EXPECT_TRUE(hiker[0]->IsMissingStateActive());
    EXPECT_FALSE(hiker[0]->IsGetStateActive()) << "the running pass is not completed";
    EXPECT_FALSE(hiker[0]->IsDiscountLabelVisible()) << "a locked cell shows no discount";
    hiker[0]->HandleClick();
    EXPECT_EQ(passes.shown, 1);
}

TEST_F(SkinsTab, MakingAPieceReplacesItsCellInPlace) {
    passes.current = "pass-1";
    SkinsViewModel tab(context);
    auto* cells = tab.SetViewModels()[0]->SkinViewModels();
    // Holding a copy keeps the old cell alive, so a new cell cannot be given its address and the
    // comparison below stays meaningful.
    const auto before = (*cells)[1];
    int changes = 0;
    cells->Changed.Subscribe([&] { ++changes; });
    Tundralis::Equipment& bought = Create(ItemId::SkierBackpack);
    // Exactly one notification: the swap is reported as a single change, not as a removal and an
    // addition.
    EXPECT_EQ(changes, 1);
    EXPECT_NE((*cells)[1].get(), before.get());
    EXPECT_FALSE((*cells)[1]->IsMissingStateActive());
    // The pass is running and not completed, yet the get state is on, because the piece is now
    // owned.
    EXPECT_TRUE((*cells)[1]->IsGetStateActive());
    EXPECT_EQ(dynamic_cast<Tundralis::EquipmentItemViewModel&>(*(*cells)[1]).EquipmentItem().Guid(), bought.Guid());
    EXPECT_EQ((*cells)[0]->PreviewItemId(), ItemId::SkierOutfit) << "the other cell stays";
}

}  // namespace SkinsTabTestsLocal
}  // namespace HudTests
