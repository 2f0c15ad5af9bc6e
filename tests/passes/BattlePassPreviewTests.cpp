/*
 * Checks the character that previews a battle pass: what it wears and holds, when its interrupts
 * start and stop, and whose set it shows. The first two tests build the preview straight from the
 * fixture's catalogue and drive it with Step. The last one goes through the whole chain, where a
 * story task and the clock move the battle pass model, and the window's view model replaces its
 * preview to match.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "items/catalogue/EquipmentSetsSettings.h"
#include "items/catalogue/ItemsSettings.h"
#include "items/catalogue/ToolSkinSettings.h"
#include "passes/BattlePassModel.h"
#include "passes/BattlePassesLocalSettings.h"
#include "passes/ui/BattlePassPreviewCharacterViewModel.h"
#include "passes/ui/BattlePassWindowViewModel.h"
#include "platform/core/Clock.h"
#include "spine/time/TimeModel.h"
#include "tests/items/ViewsTestSupport.h"
#include "tests/passes/PassesTestSupport.h"

namespace BattlePassPreviewTestsLocal {

using Tundralis::EquipmentSetId;
using Tundralis::EquipmentSlot;
using Tundralis::ItemId;
using Tundralis::UI::BattlePassPreviewCharacterViewModel;
using Tundralis::UI::BattlePassWindowViewModel;

// The catalogue's skier set (outfit and backpack, pass-1) and hiker set (the ice axe, pass-2).
class BattlePassPreview : public ItemsTests::ViewsFixture {
protected:
    // Runs even when an ASSERT ends a test early, so a time set in one test can't reach the next.
    ~BattlePassPreview() override { Engine::Clock::UseDeviceClock(); }

    const Tundralis::EquipmentSetSettings* Set(EquipmentSetId id) const { return settings.equipmentSets->Get(id); }
    const Tundralis::ToolSkinSettings* IceAxe() const {
        return dynamic_cast<const Tundralis::ToolSkinSettings*>(items->Get(ItemId::IceAxe));
    }
};

TEST_F(BattlePassPreview, TheSurvivorWearsTheSetsOutfitPiecesHoldsItsToolSkinAndNoGun) {
    struct Case {
        EquipmentSetId set;
        std::vector<EquipmentSlot> slots;
        bool toolSkin;
    };
    // The two sets complement each other: one has outfit pieces and no tool skin, the other a skin
    // and no pieces, so each case also shows that the missing half stays empty.
    for (const Case& c : {Case{EquipmentSetId::Skier, {EquipmentSlot::Outfit, EquipmentSlot::Backpack}, false},
                          Case{EquipmentSetId::Hiker, {}, true}}) {
        BattlePassPreviewCharacterViewModel preview(items, nullptr, Set(c.set));
        std::vector<EquipmentSlot> slots;
        for (const auto& [slot, assets] : preview.EquippedOutfit()) slots.push_back(slot);
        // The order in which the preview lists its slots is not part of the check, so both sides
        // are sorted before they are compared.
        std::sort(slots.begin(), slots.end());
        std::vector<EquipmentSlot> expected = c.slots;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(slots, expected) << static_cast<int>(c.set);
        EXPECT_EQ(preview.CurrentToolSkin()->Value(), c.toolSkin ? IceAxe() : nullptr);
        EXPECT_FALSE(preview.IsGunVisible()->Value());
        EXPECT_EQ(preview.EquippedGun()->Value(), nullptr);
        EXPECT_TRUE(preview.IsToolVisible()->Value());
        EXPECT_EQ(preview.ChangedOutfitSlot()->Value(), EquipmentSlot::Unset);
    }
}

TEST_F(BattlePassPreview, InterruptsComeWhileNoneRunsAndTheirEndKeepsTheTool) {
    BattlePassPreviewCharacterViewModel preview(items, nullptr, Set(EquipmentSetId::Skier));
    preview.Step(1.0);  // the first check is set; without character settings the interval is 0
    EXPECT_FALSE(preview.IsInterruptActive()->Value());
    // This step is past the check that the first one set, so the interrupt starts.
    preview.Step(1.5);
    EXPECT_TRUE(preview.IsInterruptActive()->Value());
    // The end is reported to the preview from outside, and the tool must still be visible
    // afterwards.
    preview.HandleInterruptFinished();
    EXPECT_FALSE(preview.IsInterruptActive()->Value());
    EXPECT_TRUE(preview.IsToolVisible()->Value());
    preview.Dispose();
    // A disposed preview must ignore time: a further step starts nothing.
    preview.Step(5.0);
    EXPECT_FALSE(preview.IsInterruptActive()->Value());

    // Without a set there is nothing to wear, and two steps like those that started an interrupt
    // above start none here.
    BattlePassPreviewCharacterViewModel bare(items, nullptr, nullptr);
    EXPECT_TRUE(bare.EquippedOutfit().empty());
    bare.Step(1.0);
    bare.Step(2.0);
    EXPECT_FALSE(bare.IsInterruptActive()->Value());
}

TEST_F(BattlePassPreview, TheWindowDressesThePreviewInTheRunningPasssSet) {
    // A fixed start lets the one-day pass be ended below by adding exactly 86400 seconds, 24 * 60
    // * 60.
    Engine::Clock::Set(1760000000);
    const Tundralis::BattlePassSettings table =
        PassesTests::ReadPass(R"({"durationDays": 1, "requirements": [10], "tiers": []})");
    Tundralis::BattlePassesLocalSettings local;
    local.SetBattlePasses({"pass-1", "pass-2"});
    Tundralis::TimeModel time;
    PassesTests::Story story;
    Tundralis::PassCollaborators c;
    c.inventory = inventory.get();
    c.time = &time;
    c.settings = &table;
    c.passIds = {"pass-1", "pass-2"};
    // The function returns a reference, so the string lives in the capture, where it lasts as long
    // as the stored function. A string local to the body would be gone on return.
    c.gateTask = [gate = std::string("gate")]() -> const std::string& { return gate; };
    Tundralis::BattlePassModel battlePass(std::move(c), &local);
    battlePass.LoadSync();
    battlePass.RegisterSessionTasks(&story);
    BattlePassWindowViewModel::PreviewSources sources;
    sources.equipmentSets = settings.equipmentSets;
    sources.items = items;
    BattlePassWindowViewModel window(battlePass, nullptr, &time, inventory.get(), sources);
    EXPECT_EQ(window.PreviewCharacter(), nullptr);  // no pass yet

    story.Reach("gate");
    ASSERT_NE(window.PreviewCharacter(), nullptr);
    // The skier set's two pieces, outfit and backpack, show that the first pass chose the set.
    EXPECT_EQ(window.PreviewCharacter()->EquippedOutfit().size(), 2u);
    // Kept so that it can be compared and stepped after the window has moved on to another
    // preview.
    auto first = window.PreviewCharacter();

    // The first pass has now run its full day, so Refresh moves on to pass-2, whose set brings the
    // ice axe.
    Engine::Clock::Set(1760000000 + 86400);
    battlePass.Refresh();
    ASSERT_NE(window.PreviewCharacter(), nullptr);
    EXPECT_NE(window.PreviewCharacter(), first);
    EXPECT_EQ(window.PreviewCharacter()->CurrentToolSkin()->Value(), IceAxe());
    // The replaced preview no longer interrupts.
    first->Step(1.0);
    first->Step(2.0);
    EXPECT_FALSE(first->IsInterruptActive()->Value());
    window.Dispose();
}

}  // namespace BattlePassPreviewTestsLocal
