/*
 * Represents an owned dog breed as equipment and takes its skin id from the settings.
 */
#pragma once

#include "items/catalogue/DogSkinSettings.h"
#include "items/inventory/Equipment.h"

namespace Tundralis {

// A breed of the companion dog.
class DogSkin final : public Equipment {
public:
    DogSkin(std::string guid, Tundralis::Rarity rarity, const DogSkinSettings& settings, std::int32_t level,
            std::int32_t powerLevel, bool isNew)
        : Equipment(std::move(guid), rarity, settings, level, powerLevel, isNew), _settings(settings) {}

    SkinId SkindId() const { return _settings.SkindId(); }

private:
    // Kept with its exact type, so the breed can be read without a cast; the settings must outlive
    // this object.
    const DogSkinSettings& _settings;
};

}  // namespace Tundralis
