#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "companion/ISkinable.h"
#include "companion/ISkinsSource.h"
#include "hud/inventory/CharacterViewModel.h"
#include "hud/inventory/DogInventoryViewModel.h"
#include "items/inventory/Equipment.h"
#include "items/inventory/EquipmentManager.h"
#include "platform/render/Mesh.h"
#include "player/character/CharacterSettings.h"
#include "tests/items/ViewsTestSupport.h"

namespace HudTests {
namespace CharacterPreviewTestsLocal {

using Tundralis::EquipmentSlot;
using Tundralis::ItemId;
using Tundralis::UI::CharacterViewModel;

// The survivor's default outfit and an interrupt check every 2 seconds, over
// the item tests' catalogue (one catalogue file lists every asset).
class CharacterPreview : public ItemsTests::InventoryFixture {
protected:
    CharacterPreview() {
        Engine::TypeRegistry::Global().Register<Tundralis::Gameplay::CharacterSettings>(
            "Tundralis.Gameplay.CharacterSettings");
        SettingsTests::WriteSettingsContent(
            host, {{"Items", "Tundralis.ItemsSettings", ItemsTests::ViewsCatalogueFields},
                   {"Character", "Tundralis.Gameplay.CharacterSettings",
                    R"({"_inventoryInterruptTimeIntervalRange": {"_min": 2, "_max": 2},
                        "_defaultOutfit": [{"_slot": "Outfit", "_assets": {"_mesh": "Meshes/Default", "_material": "Mat/Default"}}]})"}});
        itemsHandle = catalogue.LoadAsset<Tundralis::ItemsSettings>("Items");
        handle = catalogue.LoadAsset<Tundralis::Gameplay::CharacterSettings>("Character");
        items = itemsHandle.ResultAs<Tundralis::ItemsSettings>();
        character = handle.ResultAs<Tundralis::Gameplay::CharacterSettings>();
        inventory = std::make_unique<Tundralis::InventoryModel>(
            items, [] { return nullptr; }, Tundralis::MakeInventoryModelParts(items, nullptr, {}));
        inventory->LoadSync();
    }
    Tundralis::EquipmentManager& Manager() const {
        return *dynamic_cast<Tundralis::EquipmentManager*>(inventory->EquipmentManager());
    }
    Tundralis::Equipment& Create(ItemId id, bool equip = false) {
        Tundralis::Equipment* made = Manager().CreateNewEquipment("Test", id, equip);
        if (made == nullptr) throw std::runtime_error("the test catalogue cannot make " + Tundralis::ItemIdText(id));
        return *made;
    }
    std::unique_ptr<CharacterViewModel> Make() {
        return std::make_unique<CharacterViewModel>(character, *inventory, nullptr);
    }

    Engine::AssetHandle itemsHandle;
    Engine::AssetHandle handle;
    const Tundralis::ItemsSettings* items = nullptr;
    const Tundralis::Gameplay::CharacterSettings* character = nullptr;
    std::unique_ptr<Tundralis::InventoryModel> inventory;
};

TEST_F(CharacterPreview, TheSurvivorWearsTheDefaultOutfitUntilOneIsEquippedAndEachChangeRunsTheIntro) {
    ASSERT_NE(character, nullptr);
    auto preview = Make();
    EXPECT_EQ(preview->EquippedOutfit().at(EquipmentSlot::Outfit).Mesh(), "Meshes/Default");
    EXPECT_FALSE(preview->IsGunVisible()->Value()) << "no gun worn";
    std::vector<EquipmentSlot> pulses;
    preview->ChangedOutfitSlot()->Changed.Subscribe([&] { pulses.push_back(preview->ChangedOutfitSlot()->Value()); });

    Create(ItemId::SkierOutfit, true);
    EXPECT_EQ(pulses, (std::vector<EquipmentSlot>{EquipmentSlot::Outfit, EquipmentSlot::Unset}));
    EXPECT_TRUE(preview->IsIntroActive()->Value());
    EXPECT_FALSE(preview->IsGunVisible()->Value());
    EXPECT_FALSE(preview->IsToolVisible()->Value());

    int restarts = 0;
    preview->IsIntroActive()->Changed.Subscribe([&] { ++restarts; });
    Create(ItemId::Handgun_block, true);
    EXPECT_EQ(restarts, 2) << "a running intro goes off and on again";
    EXPECT_TRUE(preview->IsGunVisible()->Value()) << "a gun intro shows the gun";
    EXPECT_EQ(preview->EquippedGun()->Value(), nullptr) << "the test gun has no view";

    preview->HandleInterruptFinished();
    EXPECT_FALSE(preview->IsIntroActive()->Value());
    EXPECT_FALSE(preview->IsGunVisible()->Value()) << "after the clip the gun shows only with a view to show";
    Manager().UnEquipItem(*Manager().GetEquipped<Tundralis::Equipment>(EquipmentSlot::Gun));
    EXPECT_TRUE(preview->IsIntroActive()->Value()) << "taking the gun off runs the intro too";
    EXPECT_FALSE(preview->IsGunVisible()->Value()) << "without a gun";
}

TEST_F(CharacterPreview, AToolSkinShowsTheToolDuringTheIntroAndTakingItOffStartsNone) {
    auto preview = Make();
    Tundralis::Equipment& axe = Create(ItemId::IceAxe, true);
    ASSERT_NE(preview->CurrentToolSkin()->Value(), nullptr);
    EXPECT_TRUE(preview->IsToolVisible()->Value());
    EXPECT_TRUE(preview->IsIntroActive()->Value());
    preview->HandleInterruptFinished();
    Manager().UnEquipItem(axe);
    EXPECT_EQ(preview->CurrentToolSkin()->Value(), nullptr);
    EXPECT_FALSE(preview->IsIntroActive()->Value()) << "no intro for a skin taken off";
}

TEST_F(CharacterPreview, NoInterruptStartsWhileAClipRunsAndTheNextCheckComesAnIntervalLater) {
    auto preview = Make();
    preview->Step(0.0);
    preview->Step(1.9);
    EXPECT_FALSE(preview->IsInterruptActive()->Value()) << "one interval after the first step";
    preview->Step(2.0);
    EXPECT_TRUE(preview->IsInterruptActive()->Value());
    preview->Step(4.0);  // still running at the next check: the check moves on to 6
    preview->HandleInterruptFinished();
    preview->Step(5.0);
    EXPECT_FALSE(preview->IsInterruptActive()->Value()) << "the moved check has not come";
    preview->Step(6.0);
    EXPECT_TRUE(preview->IsInterruptActive()->Value());

    preview->HandleInterruptFinished();
    Create(ItemId::SkierOutfit, true);  // the intro runs
    preview->Step(8.0);
    EXPECT_FALSE(preview->IsInterruptActive()->Value()) << "no interrupt over the intro";
    preview->Dispose();
    preview->HandleInterruptFinished();
    preview->Step(30.0);
    EXPECT_FALSE(preview->IsInterruptActive()->Value()) << "a disposed routine runs no more";
}

// --- the dog beside it ---

class Dog : public Tundralis::Gameplay::Companion::ISkinable {
public:
    Tundralis::SkinableObjectId Id() const override { return Tundralis::SkinableObjectId::DogCompanionSkin; }
    std::shared_ptr<const Engine::Mesh> SkinnableMesh() const override { return mesh; }
    std::vector<std::shared_ptr<Engine::Material>> SkinnableMaterials() const override { return {}; }
    void ChangeSkin(const Tundralis::Gameplay::VisualLayer&, const std::vector<const Tundralis::Gameplay::VisualLayer*>*) override {}
    std::shared_ptr<const Engine::Mesh> mesh = Engine::Mesh::Named("Meshes/Husky");
};

class Skins : public Tundralis::Gameplay::Companion::ISkinsSource {
public:
    bool TryGetSkinable(Tundralis::SkinableObjectId, Tundralis::Gameplay::Companion::ISkinable*& skinable, bool) const override {
        skinable = dog;
        return dog != nullptr;
    }
    Engine::Event<Tundralis::Gameplay::Companion::ISkinable&>& SkinableChanged() override { return changed; }
    Dog* dog = nullptr;
    Engine::Event<Tundralis::Gameplay::Companion::ISkinable&> changed;
};

TEST(DogPreview, TheDogTakesTheSceneDogsLookAndFollowsItsChanges) {
    Dog dog;
    Skins skins;
    skins.dog = &dog;
    bool unlocked = false;
    Tundralis::UI::DogInventoryViewModel preview([&] { return unlocked; }, &skins);
    EXPECT_FALSE(preview.IsDogVisibleInInventory()) << "read when asked";
    unlocked = true;
    EXPECT_TRUE(preview.IsDogVisibleInInventory());
    EXPECT_EQ(preview.DogVisualDataProperty()->Value().first, Engine::Mesh::Named("Meshes/Husky"));
    dog.mesh = Engine::Mesh::Named("Meshes/Shepherd");
    skins.changed.Raise(dog);
    EXPECT_EQ(preview.DogVisualDataProperty()->Value().first, Engine::Mesh::Named("Meshes/Shepherd"));
    preview.Dispose();
    dog.mesh = Engine::Mesh::Named("Meshes/Malamute");
    skins.changed.Raise(dog);
    EXPECT_EQ(preview.DogVisualDataProperty()->Value().first, Engine::Mesh::Named("Meshes/Shepherd"));

    Skins empty;
    Tundralis::UI::DogInventoryViewModel none([] { return true; }, &empty);
    EXPECT_EQ(none.DogVisualDataProperty()->Value().first, nullptr) << "no dog registered: no look";
    EXPECT_EQ(empty.changed.ListenerCount(), 0u) << "and nothing followed";
}

}  // namespace CharacterPreviewTestsLocal
}  // namespace HudTests
