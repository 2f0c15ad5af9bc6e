/*
 * Carries a display record that is filled by its constructor and then only read: the strings and
 * the item map come back as const references, so a caller must not keep them longer than the
 * settings object itself.
 */
#pragma once

#include <string>

#include "items/ItemId.h"
#include "platform/core/OrderedMap.h"

namespace Tundralis {

// What one state-changeable object asks for and how long its timer runs.
class StateChangeableObjectSettings {
public:
    using ItemPerAmount = Engine::OrderedMap<ItemId, int>;

    StateChangeableObjectSettings() = default;
    StateChangeableObjectSettings(std::string name, float timerDuration, std::string icon, const ItemPerAmount& requiredItems)
        : _name(std::move(name)), _timerDuration(timerDuration), _icon(std::move(icon)) {
        // The keys of the source map are already unique, so no insert meets an existing entry and
        // the amounts arrive unchanged.
        for (const auto& entry : requiredItems) _requiredItems.insert(entry.first, entry.second);
    }

    const std::string& Name() const { return _name; }
    float TimerDuration() const { return _timerDuration; }
    const std::string& Icon() const { return _icon; }
    const ItemPerAmount& RequiredItems() const { return _requiredItems; }

private:
    std::string _name;
    float _timerDuration = 0.0f;
    std::string _icon;
    ItemPerAmount _requiredItems;
};

}  // namespace Tundralis
