/*
 * Parses the promoted games' links from JSON and looks them up by type through a map of indexes
 * into the list.
 */
#include "sdk/ads/GameAdsConfigCollection.h"

#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

namespace Tundralis {

const GameAdConfig* GameAdsConfigCollection::Get(GameAdType type) const {
    const auto found = _configMap.find(type);
    return found == _configMap.end() ? nullptr : &_ads[found->second];
}

// The map holds positions in _ads, so it must be rebuilt whenever the list is replaced.
void GameAdsConfigCollection::RebuildMap() {
    _configMap.clear();
    for (size_t i = 0; i < _ads.size(); ++i) _configMap.emplace(_ads[i].type, i);  // the first of a type stays
}

namespace {

// A number, or its text as the configuration writes it ("0"), or the value's name.
GameAdType ReadType(const nlohmann::json& type) {
    // The number is not checked against the enumeration; an unlisted one is stored and simply
    // matches no lookup by a listed type.
    if (type.is_number_integer()) return static_cast<GameAdType>(type.get<int>());
    if (type.is_string()) {
        const std::string& text = type.get_ref<const std::string&>();
        if (text == GameAdTypeName(GameAdType::Saltmere)) return GameAdType::Saltmere;
        // Nine digits at most keep stoi within a 32-bit int (999999999 is below 2147483647). A
        // sign or a space is refused, so "-1" throws.
        if (!text.empty() && text.size() <= 9 && text.find_first_not_of("0123456789") == std::string::npos)
            return static_cast<GameAdType>(std::stoi(text));
    }
    throw std::invalid_argument("gameAdsConfig: an entry's \"type\" is no promoted game");
}

}  // namespace

void ReadJson(const nlohmann::json& json, GameAdsConfigCollection& collection) {
    if (!json.is_object() || !json.contains("ads") || !json.at("ads").is_array())
        throw std::invalid_argument("gameAdsConfig: no \"ads\" list");
    // Entries are gathered in a local list, so an entry that throws leaves the collection as it
    // was.
    std::vector<GameAdConfig> ads;
    for (const nlohmann::json& entry : json.at("ads")) {
        GameAdConfig config;
        config.type = ReadType(entry.at("type"));
        config.iosUrl = entry.value("iosUrl", "");
        config.androidUrl = entry.value("androidUrl", "");
        ads.push_back(std::move(config));
    }
    collection._ads = std::move(ads);
    collection.RebuildMap();
}

}  // namespace Tundralis
