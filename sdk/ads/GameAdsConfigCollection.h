#pragma once

#include <map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "sdk/ads/GameAdConfig.h"

namespace Tundralis {

// The promoted games of the remote key gameAdsConfig,
// {"ads": [{"type": ..., "iosUrl": ..., "androidUrl": ...}]}; the first entry
// of a type wins.
class GameAdsConfigCollection {
public:
    const std::vector<GameAdConfig>& Ads() const { return _ads; }
    // The config of the type; null when none.
    const GameAdConfig* Get(GameAdType type) const;

    // Throws on a document of another shape (the remote document then falls back to its built-in default).
    friend void ReadJson(const nlohmann::json& json, GameAdsConfigCollection& collection);

private:
    void RebuildMap();

    std::vector<GameAdConfig> _ads;
    std::map<GameAdType, size_t> _configMap;
};

}  // namespace Tundralis
