#include "sdk/ads/GameAdsConfigCollection.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

namespace Tundralis {

const GameAdConfig* GameAdsConfigCollection::Get(GameAdType type) const {
    const auto found = _configMap.find(type);
    return found == _configMap.end() ? nullptr : &_ads[found->second];
}

void GameAdsConfigCollection::RebuildMap() {
    _configMap.clear();
    for (size_t i = 0; i < _ads.size(); ++i) _configMap.emplace(_ads[i].type, i);  // the first of a type stays
}

void ReadJson(const nlohmann::json& json, GameAdsConfigCollection& collection) {
    if (!json.is_object() || !json.contains("ads") || !json.at("ads").is_array())
        throw std::invalid_argument("gameAdsConfig: no \"ads\" list");
    std::vector<GameAdConfig> ads;
    for (const nlohmann::json& entry : json.at("ads")) {
        GameAdConfig config;
        config.type = static_cast<GameAdType>(entry.at("type").get<int>());
        config.iosUrl = entry.value("iosUrl", "");
        config.androidUrl = entry.value("androidUrl", "");
        ads.push_back(std::move(config));
    }
    collection._ads = std::move(ads);
    collection.RebuildMap();
}

}  // namespace Tundralis
