/*
 * Follows a loot delivery from start to claim and checks the badge shown in the world at its
 * source, with the UI facade acting as the deliveries' badge provider. The fixture collects the
 * models, builds the facade over them, hands the facade and the time model to the delivery
 * generator, and registers a source under its id in the static scene registry. The tests move a
 * pinned clock by hand and raise the seconds tick, then read the state of the badge's child
 * objects.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "crafting/RegisterCraftingTypes.h"
#include "crafting/idleloot/ILootDeliverable.h"
#include "crafting/idleloot/ILootDeliveryContacts.h"
#include "crafting/idleloot/IdleLootGoWindow.h"
#include "crafting/idleloot/LootDeliveryCompactWindow.h"
#include "crafting/idleloot/LootDeliveryCompactWindowViewModel.h"
#include "crafting/idleloot/LootDeliveryGeneratorModel.h"
#include "hud/RegisterHudTypes.h"
#include "hud/UIModelPersistentAdapter.h"
#include "hud/facade/UIFacadeModel.h"
#include "items/catalogue/ItemsSettings.h"
#include "items/inventory/InventoryModel.h"
#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RegisterPlatformUiInputTypes.h"
#include "spine/RegisterSpineTypes.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "spine/settings/LocalSettingsCollection.h"
#include "spine/settings/SettingsModel.h"
#include "spine/time/TimeModel.h"
#include "tests/items/ItemsTestSupport.h"
#include "tests/spine/settings_TestContent.h"
#include "tests/support/ModelsByType.h"
#include "tests/support/ShippedContent.h"
#include "tests/ui_framework/facade_Fixture.h"

namespace HudTests {
namespace LootDeliveryBadgeTestsLocal {

using namespace Tundralis;

// The same id is written out in the contacts JSON of the last test; the two must stay equal or the
// contact is not found.
const SerializableGuid BadgeHuntress("6f1c1a52-6a55-4d7e-9a8b-0f3f9d3c2a11");

// A delivery source with its badge anchor.
class BadgeSource : public Engine::Component, public ILootDeliverable {
public:
    ENGINE_CLASS(BadgeSource, Component)
    const SerializableGuid& Id() const override { return id; }
    // Empty because these tests look at the badge and do not open the source's own window.
    void InvokeDeliverableUI(IModelsHolder&) override {}
    Engine::Transform* Placement() const override { return GetTransform(); }
    // The badge is looked up in the UI under this owner, so it has to be set before a delivery
    // starts.
    Brask::UICore::UIOwner* LootDeliverableUIOwner() const override { return owner; }
    SerializableGuid id;
    Brask::UICore::UIOwner* owner = nullptr;
};

// Evaluated before the FacadeWorld base is constructed, so the badge's types are known by the time
// its template is used.
std::vector<std::pair<std::string, std::string>> BadgeTemplates() {
    auto& types = Engine::TypeRegistry::Global();
    Engine::RegisterPlatformUiInputTypes(types);
    UI::RegisterHudTypes(types);
    RegisterCraftingTypes(types);
    RegisterSpineTypes(types);
    return {{"LootDeliveryCompactWindow", Tests::ShippedText("templates/LootDeliveryCompactWindow.json")}};
}

// The UI facade as the deliveries' badge provider, over the shipped badge template.
class LootDeliveryBadgeTest : public ItemsTests::InventoryFixture, public FacadeTests::FacadeWorld {
protected:
    LootDeliveryBadgeTest() : FacadeWorld(BadgeTemplates()) {
        // Pinned before the deliveries are loaded, so the time that passes in a test is just what
        // the test adds.
        Engine::Clock::Set(1'800'000'000);
        inventory.LoadSync();
        adapter = std::make_unique<UI::UIModelPersistentAdapter>(*ui);
        models.Add(*adapter);
        models.Add(time);
        facade = std::make_unique<UI::UIFacadeModel>(models);
        // Time and badges are the only collaborators set; the rest keep their defaults.
        LootDeliveryGeneratorModel::Collaborators c;
        c.time = &time;
        c.badges = facade.get();
        deliveries = std::make_unique<LootDeliveryGeneratorModel>(inventory, c);
        deliveries->LoadSync();
        // The source sits on the same object as its UIOwner, which is then read back from there.
        source = MakeOwner("Huntress", {0, 0, 10})->GetGameObject()->AddComponent<BadgeSource>();
        source->id = BadgeHuntress;
        source->owner = source->GetGameObject()->GetComponent<Brask::UICore::UIOwner>();
        SceneObjectsRegistry::Clear();
        // Must follow the Clear above, which would drop the entry again. The cast matters because
        // BadgeSource has two bases, and the registry needs the address of the ILootDeliverable
        // part.
        SceneObjectsRegistry::IncludeInterfaceGuidOwner<ILootDeliverable>(*BadgeHuntress.Value, static_cast<ILootDeliverable*>(source));
    }
    ~LootDeliveryBadgeTest() override {
        // Disposed while the facade, the time model and the registered source still exist.
        deliveries->Dispose();
        SceneObjectsRegistry::Clear();
        Engine::Clock::UseDeviceClock();
    }
    // Null means that the owner has no badge at the moment, which is how the tests recognise a
    // hidden one.
    LootDeliveryCompactWindow* Badge() {
        LootDeliveryCompactWindow* badge = nullptr;
        return ui->TryGetWorldWindow<LootDeliveryCompactWindow>(source->owner, badge) ? badge : nullptr;
    }
    // The path must exist in the template, as the result of Find is used directly. It reads the
    // child's own active flag, whatever the state of its parents.
    bool Shown(LootDeliveryCompactWindow* badge, const char* path) const {
        return badge->GetGameObject()->GetTransform().Find(path)->GetGameObject()->IsActiveSelf();
    }

    ItemsSettings items;
    InventoryModel inventory{&items, nullptr};
    TimeModel time;
    std::unique_ptr<UI::UIModelPersistentAdapter> adapter;
    // Made by the tests that read contacts; the holder keeps a pointer to it.
    Engine::AssetHandle localHandle;
    std::unique_ptr<SettingsModel> settings;
    // Declared ahead of the facade that is built over it, and so destroyed after it.
    Tests::ModelsByType models;
    std::unique_ptr<UI::UIFacadeModel> facade;
    std::unique_ptr<LootDeliveryGeneratorModel> deliveries;
    BadgeSource* source = nullptr;
};

TEST_F(LootDeliveryBadgeTest, AStartedDeliveryShowsTheBadgeWhichFollowsItUntilTheClaimHidesIt) {
    ASSERT_TRUE(deliveries->StartGenerating(BadgeHuntress, 100, {{ItemId::Wood, 4}}));
    Frames(3);
    LootDeliveryCompactWindow* badge = Badge();
    ASSERT_NE(badge, nullptr);
    EXPECT_FALSE(Shown(badge, "Bar")) << "the ratio is 0 at the very start";
    EXPECT_FALSE(Shown(badge, "Completed"));
    EXPECT_EQ(badge->GetGameObject()->GetTransform().Find("Icon")->GetGameObject()->GetComponent<Engine::Image>()->GetSprite(),
              "UI/LootDelivery/Badge") << "no contact: the authored picture stays";

    // Half of the 100 seconds have passed, a ratio of 0.5, so the bar appears. Raising the tick by
    // hand lets the badge take in the new time at once, without running frames.
    Engine::Clock::Advance(50.0);
    time.SecondsTick.Raise(1);
    EXPECT_TRUE(Shown(badge, "Bar"));
    EXPECT_TRUE(Shown(badge, "InProgress"));
    // With 50 seconds gone, skipping another 100 goes past the end, and the badge must switch to
    // completed instead of showing an overfull bar.
    deliveries->SkipTime(BadgeHuntress, 100, false);
    time.SecondsTick.Raise(1);
    EXPECT_FALSE(Shown(badge, "Bar"));
    EXPECT_TRUE(Shown(badge, "Completed"));

    ASSERT_TRUE(deliveries->Claim(BadgeHuntress));
    Frames(3);
    // Asks the UI again, because the old pointer says nothing about whether the badge is still
    // shown.
    EXPECT_EQ(Badge(), nullptr);
}

// The picture comes from the local settings' delivery contacts, found by the source's id.
TEST_F(LootDeliveryBadgeTest, TheBadgeShowsThePictureOfTheSourcesContact) {
    // The matching contact is the second entry on purpose of the check: taking the first would
    // give Npc/Other. Local refers to the delivery settings by their asset name, so both names
    // must agree.
    SettingsTests::WriteSettingsContent(
        InventoryFixture::host,
        {{"Deliveries", "Tundralis.LootDeliverySettings",
          R"({"_contacts": [{"deliverableId": "0b2a9f0e-77c1-4b8e-8d51-3f8a0c6e5d22", "_charPicture": "Npc/Other"},
                            {"deliverableId": "6f1c1a52-6a55-4d7e-9a8b-0f3f9d3c2a11", "_charPicture": "Npc/HuntressBadge"}]})"},
         {"Local", "Tundralis.LocalSettingsCollection", R"({"LootDeliverySettings": "Deliveries"})"}});
    // The handle is kept in the fixture and declared before settings, so the loaded asset outlives
    // the model that points to it.
    localHandle = catalogue.LoadAsset<LocalSettingsCollection>("Local");
    auto* local = localHandle.ResultAs<LocalSettingsCollection>();
    ASSERT_NE(local, nullptr);
    // Checks the contacts before any UI is involved, so unreadable settings fail here and not
    // later as a wrong picture.
    ASSERT_NE(local->LootDeliverySettings<ILootDeliveryContacts>(), nullptr);
    settings = std::make_unique<SettingsModel>(*local);
    // Added after the facade was built but before the delivery starts, so the contacts are
    // available when the badge is created.
    models.Add(*settings);

    ASSERT_TRUE(deliveries->StartGenerating(BadgeHuntress, 100, {{ItemId::Wood, 4}}));
    Frames(3);
    LootDeliveryCompactWindow* badge = Badge();
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->GetGameObject()->GetTransform().Find("Icon")->GetGameObject()->GetComponent<Engine::Image>()->GetSprite(),
              "Npc/HuntressBadge");
}

}  // namespace LootDeliveryBadgeTestsLocal
}  // namespace HudTests
