#pragma once

#include <string>

#include "sdk/ads/GameAdType.h"

namespace Tundralis {

// One promoted game's button picture.
struct GameAdSetting {
    GameAdType _type = GameAdType::Saltmere;
    std::string _icon;

    GameAdType Type() const { return _type; }
    const std::string& Icon() const { return _icon; }
};

}  // namespace Tundralis
