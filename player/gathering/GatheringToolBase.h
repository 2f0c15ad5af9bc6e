/*
 * Joins an inventory Item with the IGatheringTool interface by forwarding to two settings objects:
 * the item's own for level, view and cost, and the kind's for the search. Damage is left to the
 * derived class; FlameThrower, for one, returns its settings' value unchanged.
 */
#pragma once

#include "items/GatheringDamage.h"
#include "items/Item.h"
#include "items/catalogue/GatheringToolItemSettings.h"
#include "player/gathering/GatheringToolTypeSettings.h"
#include "player/gathering/IGatheringTool.h"

namespace Tundralis::Gameplay {

// A gathering tool item: one level of one kind, with the kind's search tuning.
class GatheringToolBase : public Item, public IGatheringTool {
public:
    std::int32_t Level() const override { return _settings.Level(); }
    const Engine::Template* View() const override { return _settings.View(); }
    GatheringToolType Type() const override { return _settings.Type(); }
    const std::vector<ItemTypeAmountPair>& ItemsToSpendPerHit() const override { return _settings.ItemsToSpendPerHit(); }
    virtual float GetDamage(GatheringDamage damageType) const = 0;

    // The kind's values; 0 (and area damage) when the kind has no settings.
    float CastDistance() const { return _typeSettings != nullptr ? _typeSettings->RaycastDistance : 0.0f; }
    // CustomPhysics casts no rays for an angle of 0, so a fan made with this fallback finds
    // nothing.
    float CastAngle() const { return _typeSettings != nullptr ? _typeSettings->CastAngle : 0.0f; }
    bool DealsAoeDamage() const { return _typeSettings == nullptr || _typeSettings->DealsAoeDamage; }

    const GatheringToolItemSettings& ToolSettings() const { return _settings; }

protected:
    GatheringToolBase(const GatheringToolItemSettings& settings, const GatheringToolTypeSettings* typeSettings,
                      std::int32_t amount, std::int64_t total, bool wasEverCollected, bool isNew)
        : Item(settings, amount, total, wasEverCollected, isNew), _settings(settings), _typeSettings(typeSettings) {}

private:
    // Held by reference, so the settings must outlive the tool.
    const GatheringToolItemSettings& _settings;
    // May be null, so each read needs a check like those above; not owned.
    const GatheringToolTypeSettings* _typeSettings;
};

}  // namespace Tundralis::Gameplay
