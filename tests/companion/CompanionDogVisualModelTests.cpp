#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "companion/Companion.h"
#include "companion/CompanionViewHandler.h"
#include "companion/RegisterCompanionActorTypes.h"
#include "companion/VisualLayer.h"
#include "companion/config/CompanionConfig.h"
#include "companion/models/CompanionDogVisualModel.h"
#include "companion/skins/SkinsModel.h"
#include "companion/skins/SkinsSettings.h"
#include "items/inventory/DogSkin.h"
#include "items/inventory/EquipmentManager.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "tests/companion/DogRig.h"
#include "tests/items/EquipmentTestSupport.h"

namespace CompanionDogVisualModelTestsLocal {

using namespace Tundralis::Gameplay::Companion;
using Tundralis::ItemId;
using Tundralis::SkinId;

// Two breeds the player may own.
constexpr const char* DogCatalogue = R"({
    "_resources": [{"_id": "Wood"}],
    "_dogSkinSettings": [
        {"_id": "CompanionDogSkin_BelgianMalinois", "_category": "Equipment", "_equipmentSlot": "DogSkin",
         "_skindId": "DogBreed_Belgian"},
        {"_id": "CompanionDogSkin_Husky", "_category": "Equipment", "_equipmentSlot": "DogSkin",
         "_skindId": "DogBreed_Husky"}]
})";

// The catalogue loaded before the equipment holders are made over it.
class DogCatalogueFixture : public ItemsTests::InventoryFixture {
protected:
    DogCatalogueFixture() { items = LoadCatalogue(DogCatalogue); }
    const Tundralis::ItemsSettings* items = nullptr;
};

// A dog built by code with its look, the skins model over it (one mesh per
// breed) and the player's equipment.
class CompanionDogVisualModelTest : public DogCatalogueFixture {
protected:
    CompanionDogVisualModelTest() {
        Tundralis::SceneObjectsRegistry::Clear();
        if (!Engine::TypeRegistry::Global().Contains("Tundralis.Gameplay.Companion.Companion"))
            RegisterCompanionActorTypes(Engine::TypeRegistry::Global());
        renderer = Engine::GameObject::Create("Body", &rig.object->GetTransform())->AddComponent<Engine::SkinnedMeshRenderer>();
        view = rig.object->AddComponent<CompanionViewHandler>();
        view->SetUp(renderer, nullptr);
        dog = rig.object->AddComponent<Companion>();
        Companion::Parts parts;
        parts.animation = rig.animation;
        parts.viewHandler = view;
        dog->SetParts(std::move(parts));
        dog->Init(nullptr, &config);

        Tundralis::SkinableObjectSettings dogLooks;
        dogLooks.SkinableId = Tundralis::SkinableObjectId::DogCompanionSkin;
        dogLooks.SkinsData.push_back(Breed(SkinId::DogBreed_Belgian, belgian));
        dogLooks.SkinsData.push_back(Breed(SkinId::DogBreed_Husky, husky));
        looks._skinableObjects.push_back(std::move(dogLooks));
        skins = std::make_unique<Tundralis::SkinsModel>(&looks);
    }
    ~CompanionDogVisualModelTest() override { Tundralis::SceneObjectsRegistry::Clear(); }

    static Tundralis::SkinSettings Breed(SkinId id, const std::shared_ptr<Engine::Mesh>& mesh) {
        Tundralis::SkinSettings skin;
        skin.Id = id;
        skin.BaseLayers.push_back(Tundralis::Gameplay::VisualLayer{std::make_shared<Engine::Material>(), {{mesh}}});
        return skin;
    }
    std::unique_ptr<CompanionDogVisualModel> MakeModel(bool dogThere) {
        CompanionDogVisualModel::Collaborators c;
        c.equipment = &manager;
        c.skins = skins.get();
        c.skinsSettings = &looks;
        c.spawn = CompanionSpawnSource{[this, dogThere](Tundralis::FriendshipableObjectId) { return dogThere ? dog : nullptr; },
                                       &spawned};
        return std::make_unique<CompanionDogVisualModel>(std::move(c));
    }

    Tundralis::EquipmentHolder equipment{items};
    Tundralis::GunComponentsHolder components{items};
    Tundralis::EquipmentManager manager{equipment, components};
    CompanionTests::DogRig rig{host};
    CompanionConfig config;
    Engine::SkinnedMeshRenderer* renderer = nullptr;
    CompanionViewHandler* view = nullptr;
    Companion* dog = nullptr;
    std::shared_ptr<Engine::Mesh> belgian = std::make_shared<Engine::Mesh>("Belgian", Engine::Bounds());
    std::shared_ptr<Engine::Mesh> husky = std::make_shared<Engine::Mesh>("Husky", Engine::Bounds());
    Tundralis::SkinsSettings looks;
    std::unique_ptr<Tundralis::SkinsModel> skins;
    Engine::Event<Companion&> spawned;
};

TEST_F(CompanionDogVisualModelTest, TheDogWearsTheEquippedBreedAndGetsTheInitialOneBackWhenItsBreedComesOff) {
    manager.CreateNewEquipment("Test", ItemId::CompanionDogSkin_BelgianMalinois, false);
    Tundralis::Equipment* huskySkin = manager.CreateNewEquipment("Test", ItemId::CompanionDogSkin_Husky, true);
    ASSERT_NE(huskySkin, nullptr);
    auto model = MakeModel(true);
    EXPECT_EQ(renderer->GetSharedMesh(), husky);

    manager.UnEquipItem(*huskySkin);
    EXPECT_EQ(renderer->GetSharedMesh(), belgian);
    EXPECT_NE(manager.GetEquipped<Tundralis::DogSkin>(Tundralis::EquipmentSlot::DogSkin), nullptr);
    model->Dispose();
}

TEST_F(CompanionDogVisualModelTest, ADogThatSpawnsLaterIsDressedThenAndOneWithoutABreedLogsTheError) {
    auto model = MakeModel(false);
    model->OnGameLoaded();
    spawned.Raise(*dog);
    EXPECT_TRUE(host.GetLog().Contains(Engine::LogLevel::Error, CompanionDogVisualModel::NoSkinError));
    EXPECT_EQ(renderer->GetSharedMesh(), nullptr);

    manager.CreateNewEquipment("Test", ItemId::CompanionDogSkin_Husky, true);
    EXPECT_EQ(renderer->GetSharedMesh(), husky);
    // The marker waits for the HUD: there is none, nothing breaks.
    host.StepFrames(3);
    EXPECT_TRUE(model->IsIndicatorBehaviorInitialized());
}

}  // namespace CompanionDogVisualModelTestsLocal
