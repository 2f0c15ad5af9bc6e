/*
 * Gives the item tests a save store, registered types and a way to turn JSON text into a loaded
 * catalogue, along with a comparable record of an inventory change and a capture of logged errors.
 * The fixture's constructor does the registering, after which a test calls LoadCatalogue and works
 * with the pointer it returns. The handles behind those pointers stay in the fixture until the
 * test ends.
 */
#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "items/ItemId.h"
#include "framework/BraskLogCapture.h"
#include "items/RegisterItemsTypes.h"
#include "items/catalogue/ItemIdHelper.h"
#include "items/catalogue/ItemsSettings.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/core/TypeRegistry.h"
#include "tests/spine/saving_Fakes.h"
#include "tests/spine/settings_TestContent.h"

namespace ItemsTests {

// One inventory change as ItemChanged reports it.
struct ItemChange {
    Tundralis::ItemId id;
    int delta;
    std::string source;
    // All three fields count, so the same change from another source is a different one.
    friend bool operator==(const ItemChange&, const ItemChange&) = default;
};

// GoogleTest finds this by argument-dependent lookup and uses it in failure messages: 5 Wood from
// "Shop" prints as "Wood 5 Shop".
inline void PrintTo(const ItemChange& c, std::ostream* out) {
    *out << Tundralis::ItemIdText(c.id) << " " << c.delta << " " << c.source;
}

// Every error the items library reports through the framework logger while it lives.
class ItemsLogCapture {
public:
    std::vector<std::string> Messages() const { return _framework.Messages(Engine::LogLevel::Error); }
    void Clear() { _framework.Clear(); }

private:
    Brask::BraskLogCapture _framework;
};

// A small catalogue of the game's items, as designers author it.
inline const char* const CatalogueFields = R"({
    "_resources": [
        {"_id": "Wood", "_namePlural": "Wood", "_icon": "Sprites/Wood"},
        {"_id": "Metal", "_namePlural": "Metal"},
        {"_id": "Money", "_namePlural": "Money"}],
    "_uniqueResources": [{"_id": "UnrefinedFuel", "_category": "UniqueResource", "_namePlural": "Unrefined fuel"}],
    "_currencies": [
        {"_id": "Coins", "_category": "Currency"},
        {"_id": "Gems", "_category": "Currency"},
        {"_id": "Fuel", "_category": "Currency", "_isRenewable": true}],
    "_keys": [{"_id": "KeySilver", "_category": "Key"}],
    "_drafts": [{"_id": "DraftHat", "_category": "Draft", "_equipmentSlot": "Outfit"}],
    "_outfits": [{"_id": "GamblerHat", "_category": "Equipment"}],
    "_sniperComponents": [{"_id": "SniperRifleScope", "_category": "GunComponents"}],
    "_baseLevelUpgradeItems": [{"_id": "BaseUpgrade_Bed", "_category": "BaseLevelUpgrade"}]
})";

// A fresh save store and engine world, the items' types registered, and a
// catalogue loaded from the test's content.
class InventoryFixture : public SpineTests::SpineFixture {
protected:
    InventoryFixture() {
        // The cached ids are static and outlast a fixture, so they are cleared on both sides of a
        // test; otherwise ids from one test's catalogue could answer in the next.
        Tundralis::ItemIdHelper::ResetCachedIds();
        // Must come before a load, because content names its classes by text such as
        // "Tundralis.ItemsSettings".
        Tundralis::RegisterItemsTypes(Engine::TypeRegistry::Global());
        ReadySaving();
    }
    ~InventoryFixture() override { Tundralis::ItemIdHelper::ResetCachedIds(); }

    const Tundralis::ItemsSettings* LoadCatalogue(const std::string& fields = CatalogueFields,
                                                  const std::string& address = "Items") {
        SettingsTests::WriteSettingsContent(host, {{address, "Tundralis.ItemsSettings", fields}});
        // The handle is stored before its result is returned, so the caller's plain pointer does
        // not depend on a local handle.
        _handles.push_back(catalogue.LoadAsset<Tundralis::ItemsSettings>(address));
        return _handles.back().ResultAs<Tundralis::ItemsSettings>();
    }

    Engine::AssetCatalogue catalogue{host.GetRuntime()};

private:
    // Declared after the catalogue, so the handles are destroyed before it.
    std::vector<Engine::AssetHandle> _handles;
};

}  // namespace ItemsTests
