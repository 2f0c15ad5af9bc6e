#include <memory>
#include <utility>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "combat/enemies/VisualLayer.h"
#include "companion/RegisterCompanionTypes.h"
#include "companion/skins/SkinsModel.h"
#include "companion/skins/SkinsSettings.h"
#include "framework/BraskLogCapture.h"
#include "framework/save/ModelDataUpdates.h"
#include "hud/inventory/ISkinable.h"
#include "items/RegisterItemsTypes.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/Mesh.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "tests/spine/saving_Fakes.h"
#include "tests/support/ShippedContent.h"
#include "tests/support/TestHost.h"

namespace SkinsModelTestsLocal {

using namespace Tundralis;
using Gameplay::VisualLayer;

constexpr SkinableObjectId DogSkin = SkinableObjectId::DogCompanionSkin;
// The numbers matter, because accessories are saved as numbers: Vest01B and CollarSpiky appear as
// 3 and 22 in the saved text checked below. Zero is a real accessory here, so "nothing to wear"
// has to be tested with NoAccessory and not with 0.
constexpr AccessoryId Vest01A = static_cast<AccessoryId>(0);
constexpr AccessoryId Vest01B = static_cast<AccessoryId>(3);
constexpr AccessoryId CollarScarf = static_cast<AccessoryId>(20);
constexpr AccessoryId CollarSpiky = static_cast<AccessoryId>(22);
// Has no entry in the fixture's settings, so a request to wear it must change nothing.
constexpr AccessoryId UnknownAccessory = static_cast<AccessoryId>(90);
constexpr ItemId SpikyCollarItem = static_cast<ItemId>(1101);
constexpr ItemId StripedVestItem = static_cast<ItemId>(1102);

// A layer named by its mesh, so a test reads which layers were shown.
VisualLayer Layer(const std::string& mesh) {
    VisualLayer layer;
    layer.Entries.push_back({Engine::Mesh::Named(mesh)});
    return layer;
}

// Answers "?" for a null layer, a layer without entries or an entry without a mesh, so a bad layer
// shows up as a readable mismatch and not as a crash.
std::string NameOf(const VisualLayer* layer) {
    return layer == nullptr || layer->Entries.empty() || !layer->Entries[0].Mesh ? "?" : layer->Entries[0].Mesh->GetName();
}

// The dog's look as the skins model asks it: the base layer, then "+" and each accessory layer
// ("Belgian" when no accessory list was given, "Belgian+" for an empty one).
class RecordingSkinable : public Engine::Component, public Gameplay::Companion::ISkinable {
public:
    SkinableObjectId Id() const override { return DogSkin; }
    std::shared_ptr<const Engine::Mesh> SkinnableMesh() const override { return nullptr; }
    std::vector<std::shared_ptr<Engine::Material>> SkinnableMaterials() const override { return {}; }
    void ChangeSkin(const VisualLayer& baseLayer, const std::vector<const VisualLayer*>* accessoriesLayers) override {
        std::string look = NameOf(&baseLayer);
        if (accessoriesLayers != nullptr) {
            look += "+";
            // The layers are turned into text during the call and no pointer is kept, so the
            // record stays valid after the model has gone. Two layers named Vest01A and Spiky on a
            // Belgian give "Belgian+Vest01A,Spiky".
            for (size_t i = 0; i < accessoriesLayers->size(); ++i) look += (i > 0 ? "," : "") + NameOf((*accessoriesLayers)[i]);
        }
        looks.push_back(look);
    }
    std::vector<std::string> looks;

protected:
    // This is how the model finds the dog at load; no test has to hand over a dog that was spawned
    // first.
    void Awake() override { SceneObjectsRegistry::IncludeIdLessObject<Gameplay::Companion::ISkinable>(this); }
};

// Belgian and Labrador breeds with a layer each, a Husky without layers (the Doberman has no
// settings); two vests and two collars; a spiky collar item alike on every breed and a
// striped vest item that is a different vest per breed (none on the Husky).
class SkinsModelTest : public SpineTests::SpineFixture {
protected:
    SkinsModelTest() {
        SceneObjectsRegistry::Clear();
        SceneObjectsRegistry::PauseExcluding(false);
        ReadySaving();
        SkinableObjectSettings dog;
        dog.SkinableId = DogSkin;
        dog.SkinsData.push_back({SkinId::DogBreed_Belgian, {Layer("Belgian")}});
        dog.SkinsData.push_back({SkinId::DogBreed_Labrador, {Layer("Labrador")}});
        // The Husky has an entry with no layers while the Doberman has no entry at all. These are
        // separate failures with separate messages, so keep the two cases apart.
        dog.SkinsData.push_back({SkinId::DogBreed_Husky, {}});
        settings._skinableObjects.push_back(std::move(dog));
        settings._accessories.push_back({Vest01A, AccessoryType::DogVest, {Layer("Vest01A")}});
        settings._accessories.push_back({Vest01B, AccessoryType::DogVest, {Layer("Vest01B")}});
        settings._accessories.push_back({CollarScarf, AccessoryType::DogCollar, {Layer("Scarf")}});
        settings._accessories.push_back({CollarSpiky, AccessoryType::DogCollar, {Layer("Spiky")}});
        AcessoryForSkin spiky;
        spiky.ItemId = SpikyCollarItem;
        // With this flag set the single accessory id answers for each breed, even the Husky, and
        // no per-breed list is needed.
        spiky._sameForAll = true;
        spiky._accessoryId = CollarSpiky;
        AcessoryForSkin striped;
        striped.ItemId = StripedVestItem;
        // The Husky is left out on purpose: asking for this item on that breed must give
        // NoAccessory.
        striped._data = {{SkinId::DogBreed_Belgian, Vest01A}, {SkinId::DogBreed_Labrador, Vest01B}};
        settings._itemIDToAccessoryIDMap = {spiky, striped};
    }
    // The model goes first, while the registry and the settings it was given a pointer to still
    // exist.
    ~SkinsModelTest() override {
        model.reset();
        SceneObjectsRegistry::Clear();
    }

    RecordingSkinable& SpawnDog() {
        dog = Engine::GameObject::Create("Dog")->AddComponent<RecordingSkinable>();
        return *dog;
    }
    // Builds a model and loads it at once. The counter is reset and the subscription made only
    // after the load, so looks shown by the load are in dog->looks but not in changes. A second
    // call replaces the model, which is how the save tests play the next start.
    SkinsModel& Model() {
        model = std::make_unique<SkinsModel>(&settings);
        model->LoadSync();
        changes = 0;
        subscription = Engine::Subscription(model->OnSkinableChanged, [this](Gameplay::Companion::ISkinable&) { ++changes; });
        return *model;
    }
    // Reads the saved record, while Look() reads what the dog was last told to show. The two may
    // differ, for example just after a breed change.
    std::vector<AccessoryId> Worn() const { return model->SaveableData().GetEquippedAccessories(DogSkin); }
    std::string Look() const { return dog->looks.empty() ? "" : dog->looks.back(); }

    SkinsSettings settings;
    // Null until SpawnDog() runs. Look() follows it without a check, so tests without a dog must
    // not call Look().
    RecordingSkinable* dog = nullptr;
    std::unique_ptr<SkinsModel> model;
    Engine::Subscription subscription;
    int changes = 0;
};

// Comparing the whole list proves that the load shows the dog exactly once. The missing "+" means
// that no accessory list was passed, not that an empty one was.
TEST_F(SkinsModelTest, ANewDogIsABelgianWithoutAccessoriesAndIsShownSoAtLoad) {
    SpawnDog();
    SkinsModel& skins = Model();
    EXPECT_EQ(skins.SaveableData().GetSkinId(DogSkin), SkinId::DogBreed_Belgian);
    EXPECT_TRUE(Worn().empty());
    EXPECT_EQ(dog->looks, (std::vector<std::string>{"Belgian"}));
}

TEST_F(SkinsModelTest, OneAccessoryPerTypeIsWornAndTheLastWornComesLast) {
    SpawnDog();
    SkinsModel& skins = Model();
    skins.ChangeAccessory(DogSkin, Vest01A);
    skins.ChangeAccessory(DogSkin, CollarScarf);
    // Both collars share a type, so the spiky one replaces the scarf: [Vest01A, CollarScarf]
    // becomes [Vest01A, CollarSpiky].
    skins.ChangeAccessory(DogSkin, CollarSpiky);
    EXPECT_EQ(Worn(), (std::vector<AccessoryId>{Vest01A, CollarSpiky}));
    EXPECT_EQ(Look(), "Belgian+Vest01A,Spiky");

    skins.ChangeAccessory(DogSkin, Vest01A);  // worn again: moves to the end
    EXPECT_EQ(Worn(), (std::vector<AccessoryId>{CollarSpiky, Vest01A}));
    EXPECT_EQ(Look(), "Belgian+Spiky,Vest01A");
    // Four requests, four events: wearing an accessory again counts as a change too.
    EXPECT_EQ(changes, 4);
}

TEST_F(SkinsModelTest, TakingOffGoesByTheAccessorysTypeNotItsId) {
    SpawnDog();
    SkinsModel& skins = Model();
    skins.ChangeAccessory(DogSkin, Vest01A);
    skins.ChangeAccessory(DogSkin, CollarScarf);

    // Vest01B was never put on. Vest01A comes off because both are of type DogVest; matching by id
    // would leave it on.
    skins.RemoveAccessory(DogSkin, Vest01B);  // the same item maps to another vest on this breed

    EXPECT_EQ(Worn(), (std::vector<AccessoryId>{CollarScarf}));
    EXPECT_EQ(Look(), "Belgian+Scarf");
    skins.RemoveAccessory(DogSkin, CollarScarf);
    // Taking off the last accessory passes an empty list, hence the trailing "+", where a breed
    // change passes none.
    EXPECT_EQ(Look(), "Belgian+");
}

TEST_F(SkinsModelTest, ABreedChangeShowsTheBreedAloneButKeepsTheAccessoriesSaved) {
    SpawnDog();
    SkinsModel& skins = Model();
    skins.ChangeAccessory(DogSkin, CollarScarf);
    skins.ChangeSkin(DogSkin, SkinId::DogBreed_Labrador);
    // The scarf is missing from the look yet still in the record. It comes back with the next
    // accessory request, which shows the whole saved list again.
    EXPECT_EQ(Look(), "Labrador");
    EXPECT_EQ(Worn(), (std::vector<AccessoryId>{CollarScarf}));
    skins.ChangeAccessory(DogSkin, Vest01B);  // the visual model follows a breed change with these
    EXPECT_EQ(Look(), "Labrador+Scarf,Vest01B");
}

// The breed is saved before its look is searched for, so the record changes even when nothing can
// be shown. The Doberman fails for want of settings, the Husky for want of base layers.
TEST_F(SkinsModelTest, ABreedWithoutALookIsSavedReportedAndLeavesTheDogAsItWas) {
    SpawnDog();
    SkinsModel& skins = Model();
    Brask::BraskLogCapture log;
    struct Row {
        SkinId skin;
        const char* error;
    };
    const Row rows[] = {
        {SkinId::DogBreed_Doberman,
         "[SkinsModel] No skin settings found for id 'DogCompanionSkin' and skin 'DogBreed_Doberman'."},
        {SkinId::DogBreed_Husky, "[SkinsModel] Skin 'DogBreed_Husky' for 'DogCompanionSkin' has no base layers."}};
    for (const Row& row : rows) {
        // Clearing for each row lets the exact comparison below see only that row's error.
        log.Clear();
        skins.ChangeSkin(DogSkin, row.skin);
        EXPECT_EQ(skins.SaveableData().GetSkinId(DogSkin), row.skin);
        EXPECT_EQ(log.Messages(Engine::LogLevel::Error), (std::vector<std::string>{row.error}));
    }
    EXPECT_EQ(dog->looks, (std::vector<std::string>{"Belgian"}));  // only the load's
    EXPECT_EQ(changes, 0);
    // An accessory on a breed without a look is saved, but nothing is shown.
    skins.ChangeAccessory(DogSkin, CollarScarf);
    // The loop ended on the Husky, so this request runs on a breed that has no base layers: the
    // record takes the scarf, but no event is raised.
    EXPECT_EQ(Worn(), (std::vector<AccessoryId>{CollarScarf}));
    EXPECT_EQ(changes, 0);
}

TEST_F(SkinsModelTest, ItemsMapToTheirAccessoryOnEachBreedAndNoneChangesNothing) {
    struct Row {
        const char* name;
        ItemId item;
        SkinId skin;
        AccessoryId accessory;
    };
    const Row rows[] = {{"SameOnEveryBreed", SpikyCollarItem, SkinId::DogBreed_Husky, CollarSpiky},
                        {"BelgianVest", StripedVestItem, SkinId::DogBreed_Belgian, Vest01A},
                        {"LabradorVest", StripedVestItem, SkinId::DogBreed_Labrador, Vest01B},
                        {"BreedTheMapLacks", StripedVestItem, SkinId::DogBreed_Husky, NoAccessory},
                        {"ItemTheMapLacks", ItemId::FoodCans, SkinId::DogBreed_Belgian, NoAccessory}};
    // Asks the settings directly, before there is a dog or a model. The last two rows cover both
    // ways to get NoAccessory: an item that is mapped but not for this breed, and an item that is
    // not mapped.
    for (const Row& row : rows) EXPECT_EQ(settings.ToSkinAccessoryId(row.item, row.skin), row.accessory) << row.name;

    SpawnDog();
    SkinsModel& skins = Model();
    // NoAccessory is what the lookup above gives for an unmapped item, so the model must accept it
    // as a request that does nothing.
    skins.ChangeAccessory(DogSkin, NoAccessory);
    skins.ChangeAccessory(DogSkin, UnknownAccessory);
    EXPECT_TRUE(Worn().empty());
    EXPECT_EQ(changes, 0);
}

// With no dog at load there is no record either. Each request logs one warning and is dropped, not
// kept for later, as the single "Labrador" look at the end shows.
TEST_F(SkinsModelTest, WithoutARegisteredDogRequestsAreWarnedAndDropped) {
    SkinsModel& skins = Model();
    Brask::BraskLogCapture log;
    skins.ChangeSkin(DogSkin, SkinId::DogBreed_Labrador);
    skins.ChangeAccessory(DogSkin, CollarScarf);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 2u);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "[SkinsModel] No skinable with id 'DogCompanionSkin' found."));
    EXPECT_EQ(skins.SaveableData().Skins().size(), 0u);

    // The dog spawns later and registers itself: a fresh record, then its requests count.
    RecordingSkinable& late = SpawnDog();
    skins.RegisterSkinable(late);
    // Registering twice must not add a second record. Neither registration shows a look; the only
    // one recorded comes from ChangeSkin.
    skins.RegisterSkinable(late);
    skins.ChangeSkin(DogSkin, SkinId::DogBreed_Labrador);
    EXPECT_EQ(late.looks, (std::vector<std::string>{"Labrador"}));
    EXPECT_EQ(skins.SaveableData().Skins().size(), 1u);
}

TEST_F(SkinsModelTest, TheLookIsSavedUnderTheIdsNameAndWornAgainAtTheNextLoad) {
    SpawnDog();
    SkinsModel& skins = Model();
    skins.ChangeSkin(DogSkin, SkinId::DogBreed_Labrador);
    skins.ChangeAccessory(DogSkin, Vest01B);
    skins.ChangeAccessory(DogSkin, CollarSpiky);
    ASSERT_TRUE(skins.SaveableData().Save());
    ASSERT_TRUE(Saving().SaveAll());
    // Drop the model before the restart, so that the next one can get the look only from what was
    // saved.
    model.reset();
    Restart();
    std::string saved;
    Saving().Load(Brask::DataGroupKey::SkinsModels, [&](Brask::ModelDataUpdates& values) {
        saved = values.GetString(std::string("DogCompanionSkin"), "<absent>", false);
    });
    // SkinId 1 is the Labrador, and the accessory ids stand in the order worn: 3 is Vest01B, 22 is
    // CollarSpiky.
    EXPECT_EQ(saved, R"({"Id":0,"SkinId":1,"AccessoryIds":[3,22]})");

    dog->looks.clear();
    Model();
    // The load shows the breed alone, then wears each saved accessory again in order. Each one
    // moves to the end as it is worn: [Vest01B, Spiky] becomes [Spiky, Vest01B], then [Vest01B,
    // Spiky]. Only the full pass brings back the saved order, so the middle look is expected.
    EXPECT_EQ(dog->looks, (std::vector<std::string>{"Labrador", "Labrador+Spiky,Vest01B", "Labrador+Vest01B,Spiky"}));
    EXPECT_EQ(Worn(), (std::vector<AccessoryId>{Vest01B, CollarSpiky}));
}

TEST_F(SkinsModelTest, AnUnreadableSavedLookKeepsTheDefaults) {
    SpawnDog();
    Model();
    ASSERT_TRUE(model->SaveableData().Save());
    ASSERT_TRUE(Saving().SaveAll());
    model.reset();
    Brask::ModelDataUpdates bag(Brask::DataGroupKey::SkinsModels, Brask::Version());
    // Only the accessory list is malformed, a text where a number belongs. The readable SkinId 1
    // must be ignored as well: the record is taken whole or not at all, so the dog stays a Belgian
    // and not a Labrador.
    bag.Add(std::string("DogCompanionSkin"), Brask::DataValue(std::string(R"({"Id":0,"SkinId":1,"AccessoryIds":["x"]})")));
    ASSERT_TRUE(Saving().Save(bag));
    Restart();
    Brask::BraskLogCapture log;
    dog->looks.clear();
    Model();
    EXPECT_EQ(model->SaveableData().GetSkinId(DogSkin), SkinId::DogBreed_Belgian);
    EXPECT_EQ(dog->looks, (std::vector<std::string>{"Belgian"}));
    // One bad record gives one error, and the load still gets as far as its OnDataLoaded line.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "[SkinsModelSaveData] OnDataLoaded()"));
}

TEST(SkinsSaveDataTest, AMissingRecordReadsAsNoneAndRefusesChanges) {
    Brask::BraskLogCapture log;
    // Built with no ids, so it holds no records. Reads fall back to None or an empty list and log
    // at Info; changes log at Error and must not create the record. Two calls of each kind give
    // two lines of each.
    SkinsModelSaveData data({});
    EXPECT_EQ(data.GetSkinId(DogSkin), SkinId::None);
    EXPECT_TRUE(data.GetEquippedAccessories(DogSkin).empty());
    data.ChangeSkin(DogSkin, SkinId::DogBreed_Husky);
    data.AddAccessory(DogSkin, CollarScarf);
    EXPECT_EQ(data.Skins().size(), 0u);
    EXPECT_EQ(log.Messages(Engine::LogLevel::Info),
              (std::vector<std::string>{"[SkinsModelSaveData] there is no such id: DogCompanionSkin in _skins",
                                        "[SkinsModelSaveData] there is no such id: DogCompanionSkin in _skins"}));
    EXPECT_EQ(log.Messages(Engine::LogLevel::Error),
              (std::vector<std::string>{"[SkinsModelSaveData] dictionary _skins doesn't containd id: DogCompanionSkin",
                                        "[SkinsModelSaveData] dictionary _skins doesn't containd id: DogCompanionSkin"}));
}

TEST(SkinsSettingsTest, TheShippedLooksDressEveryBreedInEveryDogVestAndCollar) {
    Tests::TestHost host(Tests::ShippedContentDir());
    // The types go into the global registry before the catalogue is asked for the asset.
    RegisterItemsTypes(Engine::TypeRegistry::Global());
    RegisterCompanionTypes(Engine::TypeRegistry::Global());
    Engine::AssetCatalogue catalogue{host.GetRuntime()};
    Engine::AssetHandle handle = catalogue.LoadAsset<SkinsSettings>("Settings/SkinsSettings");
    const auto* skins = handle.ResultAs<SkinsSettings>();
    ASSERT_NE(skins, nullptr);
    const SkinId breeds[] = {SkinId::DogBreed_Belgian, SkinId::DogBreed_Labrador, SkinId::DogBreed_Husky,
                             SkinId::DogBreed_Doberman};
    for (SkinId breed : breeds) {
        const SkinSettings* skin = skins->GetSkinSettings(DogSkin, breed);
        // Asserts rather than expects, because the next line follows the pointer. The breed name
        // in the message tells which entry is absent.
        ASSERT_NE(skin, nullptr) << Brask::EnumName(breed);
        EXPECT_FALSE(skin->BaseLayers.empty()) << Brask::EnumName(breed);
    }
    const std::pair<ItemId, AccessoryType> items[] = {{ItemId::CompanionDog_ReflectiveVest, AccessoryType::DogVest},
                                                      {ItemId::CompanionDog_HarnessVest, AccessoryType::DogVest},
                                                      {ItemId::CompanionDog_SpikyCollar, AccessoryType::DogCollar},
                                                      {ItemId::CompanionDog_RedScraf, AccessoryType::DogCollar}};
    for (const auto& item : items)
        for (SkinId breed : breeds) {
            // Two lookups in a row: item and breed give the accessory id, and the id gives its
            // settings. Four items on four breeds make sixteen pairs.
            const AccessorySettings* accessory = skins->GetAccessorySettings(skins->ToSkinAccessoryId(item.first, breed));
            ASSERT_NE(accessory, nullptr) << Brask::EnumName(item.first) << " on " << Brask::EnumName(breed);
            // The type decides what replaces what and what comes off, so a vest filed as a collar
            // could be worn together with another vest.
            EXPECT_EQ(accessory->AccessoryType, item.second);
            EXPECT_FALSE(accessory->AccessoryLayers.empty());
        }
}

}  // namespace SkinsModelTestsLocal
