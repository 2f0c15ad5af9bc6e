#pragma once

#include <map>
#include <vector>

#include "platform/assets/ScriptableObject.h"
#include "platform/core/ClassBase.h"
#include "sdk/ads/GameAdSetting.h"

namespace Tundralis {

// The cross-promotion button's pictures, by promoted game; the first row of a type wins.
class GameAdSettings : public Engine::ScriptableObject {
public:
    ENGINE_CLASS(GameAdSettings, ScriptableObject)
    static constexpr const char* kTypeName = "Tundralis.GameAdSettings";

    void ReadFields(Engine::FieldReader& fields) override;

    const std::vector<GameAdSetting>& Ads() const { return _ads; }
    // The row of the type; null when none.
    const GameAdSetting* Get(GameAdType type) const;

private:
    std::vector<GameAdSetting> _ads;
    std::map<GameAdType, size_t> _adsByType;
};

}  // namespace Tundralis
