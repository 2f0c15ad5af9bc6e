#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "hud/IItemsForAd.h"
#include "hud/RegisterHudTypes.h"
#include "hud/UIModelPersistentAdapter.h"
#include "hud/worldwindows/WorldWindowsModel.h"
#include "items/catalogue/ItemsSettings.h"
#include "items/inventory/InventoryModel.h"
#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/RegisterPlatformUiInputTypes.h"
#include "platform/ui/Text.h"
#include "player/character/Character.h"
#include "player/character/CharacterInteractionModel.h"
#include "player/RegisterPlayerTypes.h"
#include "sdk/ads/IRewardedVideos.h"
#include "spine/models/ModelBase.h"
#include "spine/RegisterSpineTypes.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "spine/settings/LocalSettingsCollection.h"
#include "spine/settings/SettingsModel.h"
#include "spine/time/TimeModel.h"
#include "tasks/IItemSource.h"
#include "tests/items/ItemsTestSupport.h"
#include "tests/player/AvatarCharacter.h"
#include "tests/spine/settings_TestContent.h"
#include "tests/support/ModelsByType.h"
#include "tests/support/ScriptedRewardedVideos.h"
#include "tests/support/ShippedContent.h"
#include "tests/ui_framework/facade_Fixture.h"
#include "ui_framework/widgets/UIButton.h"
#include "ui_framework/world/UIOwner.h"
#include "upgrades/RegisterUpgradesTypes.h"
#include "upgrades/windows/UpgradeObjectGoWindow.h"

namespace UpgradesTests::ObjectWindowFixtureShared {

// A fixed starting time, so timers in the tests do not depend on when they are run.
constexpr std::int64_t ObjectWindowT0 = 1'800'000'000;

// Wood, Metal and Rope, and a story item.
inline const char* const ObjectWindowCatalogue = R"({
    "_resources": [
        {"_id": "Wood", "_nameSingular": "Log", "_namePlural": "Wood", "_icon": "Sprites/Items/Wood"},
        {"_id": "Metal", "_nameSingular": "Metal piece", "_namePlural": "Metal", "_icon": "Sprites/Items/Metal"},
        {"_id": "Rope", "_nameSingular": "Rope", "_namePlural": "Ropes"}],
    "_storyItems": [{"_id": "Toolbox", "_category": "StoryItem", "_namePlural": "Toolboxes"}]
})";

// The shop gives Wood (50 per advert, also for gems) and as many toolboxes as
// `toolbox` says (none unless a test file sets it); nothing else.
struct ObjectWindowItemsForAd : Tundralis::ModelBase, Tundralis::IItemsForAd {
    // Items other than Wood and Toolbox yield 0, which CheckIfGivenForGemsOrAds turns into "not
    // offered". Setting toolbox to 3 therefore both offers toolboxes and sets their amount; at 0
    // they are not offered at all.
    int GetAmount(Tundralis::ItemId item) const override {
        return item == Tundralis::ItemId::Wood ? wood : item == Tundralis::ItemId::Toolbox ? toolbox : 0;
    }
    bool CheckIfGivenForGemsOrAds(Tundralis::ItemId item) const override { return GetAmount(item) > 0; }
    int wood = 50;
    int toolbox = 0;
};

// Not ready until the test says so.
struct ObjectWindowAdverts : Tests::ScriptedRewardedVideos {
    // A test sets `ready` to true itself, so it can look at the window both before and after an
    // advert becomes available.
    ObjectWindowAdverts() { ready = false; }
};

// Reports every item as not obtainable, yet accepts every request to show a source, so a test can
// see which items the code under test asked for.
struct ObjectWindowItemSource : Tundralis::IItemSource {
    bool CheckCanBeObtained(Tundralis::ItemId, const std::vector<Tundralis::IDestructibleObject*>&) const override {
        return false;
    }
    bool TryShowItemSource(Tundralis::ItemId item) override {
        asked.push_back(item);
        return true;
    }
    // Requests in the order they came, with repeats kept, so a double request shows up as two
    // entries.
    std::vector<Tundralis::ItemId> asked;
};

// Called while the FacadeWorld base is being constructed, so the types are registered before that
// world receives the templates.
inline std::vector<std::pair<std::string, std::string>> ObjectWindowTemplates() {
    auto& types = Engine::TypeRegistry::Global();
    Engine::RegisterPlatformUiInputTypes(types);
    Tundralis::UI::RegisterHudTypes(types);
    Tundralis::RegisterSpineTypes(types);
    Tundralis::RegisterPlayerTypes(types);
    Tundralis::RegisterUpgradesTypes(types);
    return {{"UpgradeObjectGoWindow", Tests::ShippedText("templates/UpgradeObjectGoWindow.json")},
            {"UpgradeItemView", Tests::ShippedText("templates/UpgradeItemView.json")}};
}

// An object's upgrade window on a real window stack: the catalogue and its
// settings, the inventory, the avatar with its interaction model, the UI
// adapter, the shop and advert stand-ins, and the world windows over the
// holder; a test file adds its objects and their model, then the holder's
// models in its own order.
class ObjectWindowFixture : public ItemsTests::InventoryFixture, public FacadeTests::FacadeWorld {
protected:
    ObjectWindowFixture() : FacadeWorld(ObjectWindowTemplates()) {
        // The clock and the scene registry are global, so both are put into a known state before
        // anything is built, whatever an earlier test left in them.
        Engine::Clock::Set(ObjectWindowT0);
        Tundralis::SceneObjectsRegistry::Clear();
        Tundralis::SceneObjectsRegistry::PauseExcluding(false);
        // Both bases have a host, so the name must be qualified; the settings go to the one the
        // inventory fixture owns. The Local collection maps "Items" to the catalogue written just
        // above it.
        SettingsTests::WriteSettingsContent(InventoryFixture::host,
                                            {{"Items", "Tundralis.ItemsSettings", ObjectWindowCatalogue},
                                             {"Local", "Tundralis.LocalSettingsCollection", R"({"Items": "Items"})"}});
        // Kept as a member and not a local, so the loaded asset is held for as long as the
        // settings model, `items` and the inventory are in use.
        localHandle = catalogue.LoadAsset<Tundralis::LocalSettingsCollection>("Local");
        auto* local = localHandle.ResultAs<Tundralis::LocalSettingsCollection>();
        // Throws because the fatal ASSERT macros cannot be used in a constructor. GoogleTest
        // reports the exception as a failure, and the null pointer is never dereferenced below.
        if (local == nullptr) throw std::runtime_error("the test settings did not load");
        settingsModel = std::make_unique<Tundralis::SettingsModel>(*local);
        items = local->Items<Tundralis::ItemsSettings>();
        inventory = std::make_unique<Tundralis::InventoryModel>(items, nullptr);
        inventory->LoadSync();
    }
    ~ObjectWindowFixture() override {
        // The world windows go first because they were given pointers to `models` and the
        // interaction model, which are still alive here. The registry and clock are then restored
        // for the tests that follow.
        worldWindows.reset();
        Tundralis::SceneObjectsRegistry::Clear();
        Engine::Clock::UseDeviceClock();
    }

    // The avatar, its interaction model and the UI adapter.
    void MakeAvatar() {
        // The character must come first, since the interaction model is built on a reference to
        // it. Until this has run, `character`, `interaction` and `adapter` are null.
        character = PlayerTests::MakeAvatarCharacter();
        interaction = std::make_unique<Tundralis::Gameplay::CharacterInteractionModel>(*character);
        adapter = std::make_unique<Tundralis::UI::UIModelPersistentAdapter>(*ui);
    }

    // Call after MakeAvatar(), or the interaction pointer passed on is null. A second call builds
    // the new model before the old one is released, so for a moment both exist.
    Tundralis::UI::WorldWindowsModel& Windows() {
        Tundralis::UI::WorldWindowsModel::Collaborators c;
        c.models = &models;
        c.interaction = interaction.get();
        worldWindows = std::make_unique<Tundralis::UI::WorldWindowsModel>(std::move(c));
        return *worldWindows;
    }
    // The upgrade window over the object's UI owner; null while none shows.
    template <typename Object>
    Tundralis::UpgradeObjectGoWindow* WindowOn(Object* object) {
        // The window is looked up by the object's UIOwner component. The pointer is returned only
        // when the lookup succeeds, so a failed one gives null.
        Tundralis::UpgradeObjectGoWindow* window = nullptr;
        return ui->TryGetWorldWindow<Tundralis::UpgradeObjectGoWindow>(object->template GetComponent<Brask::UICore::UIOwner>(),
                                                                       window)
                   ? window
                   : nullptr;
    }
    // Returns null for an unknown path without failing the test, so a test can also ask about
    // parts that may be absent.
    static Engine::GameObject* Part(Tundralis::UpgradeObjectGoWindow* window, const std::string& path) {
        Engine::Transform* found = window->GetGameObject()->GetTransform().Find(path);
        return found != nullptr ? found->GetGameObject() : nullptr;
    }
    // False means either hidden or not there at all. Where the difference matters, check Part()
    // for null as well.
    static bool Shown(Tundralis::UpgradeObjectGoWindow* window, const std::string& path) {
        Engine::GameObject* part = Part(window, path);
        return part != nullptr && part->IsActiveSelf();
    }
    // The path must lead to an existing part with a Text component; there is no fallback value.
    static std::string TextOf(Tundralis::UpgradeObjectGoWindow* window, const std::string& path) {
        return Part(window, path)->GetComponent<Engine::Text>()->GetText();
    }
    // Fires the click event directly, so it works without pointer input. The part must exist and
    // carry a UIButton.
    static void Click(Tundralis::UpgradeObjectGoWindow* window, const std::string& path) {
        Part(window, path)->GetComponent<Brask::UICore::UIButton>()->onClick().Invoke();
    }

    // Members are destroyed in reverse order, so this handle outlives the settings model and the
    // inventory declared after it.
    Engine::AssetHandle localHandle;
    std::unique_ptr<Tundralis::SettingsModel> settingsModel;
    const Tundralis::ItemsSettings* items = nullptr;
    std::unique_ptr<Tundralis::InventoryModel> inventory;
    Tundralis::TimeModel time;
    Tundralis::Gameplay::Character* character = nullptr;
    std::unique_ptr<Tundralis::Gameplay::CharacterInteractionModel> interaction;
    std::unique_ptr<Tundralis::UI::UIModelPersistentAdapter> adapter;
    // Empty at first. The test file adds its own object model and then the holder's, in the order
    // it needs, before calling Windows().
    Tests::ModelsByType models;
    ObjectWindowAdverts adverts;
    ObjectWindowItemsForAd itemsForAd;
    ObjectWindowItemSource source;
    // Declared last, after the models and interaction it points at, so it never outlives them even
    // without the explicit reset.
    std::unique_ptr<Tundralis::UI::WorldWindowsModel> worldWindows;
};

}  // namespace UpgradesTests::ObjectWindowFixtureShared
