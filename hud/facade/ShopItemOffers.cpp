/*
 * Reads the two tables of single-item offers, one for adverts and one for gems, and answers from
 * them what an item is offered for. Both tables go through ReadItemList, which differs only in the
 * keys and the value type. ShopItemOffers keeps no table itself: each query fetches the current
 * shop section through a stored function and then asks that section for its parsed tables.
 */
#include "hud/facade/ShopItemOffers.h"

#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "hud/facade/ItemsForAdSettings.h"
#include "hud/facade/ItemsForGemsSettings.h"
#include "platform/core/Log.h"
#include "spine/models/FindModel.h"
#include "spine/settings/ISettingsProvider.h"
#include "spine/settings/SettingsModel.h"
#include "spine/settings/remote/ShopRemoteSettings.h"

namespace Tundralis::UI {

namespace {

// Calls `add` for each {itemId, <valueKey>} of the list under `listKey`; an
// unknown item name is reported and skipped, a malformed entry throws.
template <typename Value, typename Add>
void ReadItemList(const nlohmann::json& json, const char* listKey, const char* valueKey, Add&& add) {
    // A missing list key throws here, as does a missing item name or value further down.
    const nlohmann::json& list = json.at(listKey);
    if (!list.is_array()) throw std::runtime_error(std::string("'") + listKey + "' is no list");
    for (const nlohmann::json& entry : list) {
        const std::string name = entry.at("itemId").get<std::string>();
        ItemId id = ItemId::Undefined;
        // A name that parses to Undefined is treated like an unknown one, so that id never becomes
        // a key.
        if (!TryParseItemId(name, id) || id == ItemId::Undefined) {
            Engine::Log::Warning(std::string("[Shop] ") + listKey + " names an unknown item '" + name + "'; skipped");
            continue;
        }
        // The value is read only for known items, so a skipped entry may lack it without failing
        // the table.
        add(id, entry.at(valueKey).get<Value>());
    }
}

}  // namespace

int ItemsForAdSettings::GetAmount(ItemId item) const {
    auto found = _amounts.find(item);
    // An absent item and one listed with 0 give the same answer.
    return found == _amounts.end() ? 0 : found->second;
}

void ReadJson(const nlohmann::json& json, ItemsForAdSettings& settings) {
    settings._amounts.clear();
    ReadItemList<int>(json, "itemsForAd", "amountPerAd", [&settings](ItemId id, int amount) {
        // A repeated item overwrites the earlier amount: 2 and then 5 leaves 5.
        settings._amounts[id] = amount;
    });
}

std::optional<float> ItemsForGemsSettings::Get(ItemId item) const {
    auto found = _values.find(item);
    // Absence is kept apart from a listed value of 0, which is returned as a value.
    if (found == _values.end()) return std::nullopt;
    return found->second;
}

void ReadJson(const nlohmann::json& json, ItemsForGemsSettings& settings) {
    settings._values.clear();
    ReadItemList<float>(json, "itemsForGems", "valueInGems", [&settings](ItemId id, float value) {
        settings._values[id] = value;
    });
}

const ItemsForAdSettings& ShopItemOffers::ItemsGivenForAd(const ShopRemoteSettings& shop) {
    return shop.ItemsGivenForAd().As<ItemsForAdSettings>();
}

const ItemsForGemsSettings& ShopItemOffers::ItemsGivenForGems(const ShopRemoteSettings& shop) {
    return shop.ItemsGivenForGems().As<ItemsForGemsSettings>();
}

// The lambda holds the holder by reference, so the holder must outlive this object. The settings
// are looked up at each call, which lets them appear or change after construction.
ShopItemOffers::ShopItemOffers(IModelsHolder& models)
    : _shop([&models]() -> const ShopRemoteSettings* {
          const SettingsModel* settings = FindModel<SettingsModel>(models);
          if (settings == nullptr || !settings->HasRemote()) return nullptr;
          return settings->Remote().Shop();
      }) {}

int ShopItemOffers::GetAmount(ItemId item) const {
    const ShopRemoteSettings* shop = Shop();
    return shop != nullptr ? ItemsGivenForAd(*shop).GetAmount(item) : 0;
}

bool ShopItemOffers::CheckIfGivenForGemsOrAds(ItemId item) const {
    const ShopRemoteSettings* shop = Shop();
    if (shop == nullptr) return false;
    // For gems being listed is enough, whatever the value; for adverts the amount must be above
    // zero. An item with no gems entry and an advert amount of 0 is therefore not offered.
    return ItemsGivenForGems(*shop).Get(item).has_value() || ItemsGivenForAd(*shop).GetAmount(item) > 0;
}

}  // namespace Tundralis::UI
