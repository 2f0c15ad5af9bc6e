/*
 * Ties an Equipment record to its outfit settings and serves the model assets straight from them.
 */
#pragma once

#include "items/IOutfit.h"
#include "items/catalogue/OutfitSettings.h"
#include "items/inventory/Equipment.h"

namespace Tundralis {

// An outfit or backpack; it adds no power.
class Outfit final : public Equipment, public IOutfit {
public:
    // The literal 0 stands where other equipment passes its power level. The settings are kept by
    // reference and must outlive the outfit.
    Outfit(std::string guid, Tundralis::Rarity rarity, const OutfitSettings& settings, std::int32_t level, bool isNew)
        : Equipment(std::move(guid), rarity, settings, level, 0, isNew), _settings(settings) {}

    const ModelAssets& Assets() const { return _settings.Assets(); }

private:
    const OutfitSettings& _settings;
};

}  // namespace Tundralis
