/*
 * Reads the button pictures from a serialized asset into a list and indexes them by type.
 */
#include "sdk/ads/GameAdSettings.h"

#include "platform/core/FieldReader.h"

namespace Tundralis {

void GameAdSettings::ReadFields(Engine::FieldReader& fields) {
    ScriptableObject::ReadFields(fields);
    // Both containers are emptied first, so reading again replaces the rows instead of adding to
    // them.
    _ads.clear();
    const size_t count = fields.ArraySize("_ads");
    for (size_t i = 0; i < count; ++i) {
        const Engine::FieldReader row = fields.Element("_ads", i);
        GameAdSetting setting;
        setting._type = static_cast<GameAdType>(row.Int("_type", 0));
        setting._icon = row.String("_icon");
        _ads.push_back(std::move(setting));
    }
    _adsByType.clear();
    for (size_t i = 0; i < _ads.size(); ++i) _adsByType.emplace(_ads[i].Type(), i);  // the first of a type stays
}

// The pointer leads into _ads and is valid until the next ReadFields.
const GameAdSetting* GameAdSettings::Get(GameAdType type) const {
    const auto found = _adsByType.find(type);
    return found == _adsByType.end() ? nullptr : &_ads[found->second];
}

}  // namespace Tundralis
