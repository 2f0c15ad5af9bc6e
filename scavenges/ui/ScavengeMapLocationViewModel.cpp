/*
 * Turns a scavenge's current level settings into the strings and icon list the map place shows,
 * and opens the entrance window on a click. Everything displayed is copied in the constructor, so
 * the place doesn't follow later progress.
 */
#include "scavenges/ui/ScavengeMapLocationViewModel.h"

#include "items/catalogue/ItemBackgroundSettings.h"
#include "items/catalogue/ItemsSettings.h"
#include "scavenges/ScavengeLevelSettings.h"
#include "scavenges/ScavengeSettings.h"
#include "scavenges/ui/ScavengeEntranceWindow.h"

namespace Tundralis {

ScavengeMapLocationViewModel::ScavengeMapLocationViewModel(IModelsHolder& modelsHolder, const ScavengeSettings& settings,
                                                           const ScavengeLevelSettings* level, const ItemsSettings* items,
                                                           const ItemBackgroundSettings* backgrounds, bool isUnlocked,
                                                           bool showHintOnOpen)
    : HintedButtonViewModel(modelsHolder, showHintOnOpen),
      _modelsHolder(modelsHolder),
      _scavengeLevelSettings(level),
      _isUnlocked(isUnlocked),
      _scavengeType(settings.GetScavengeType()) {
    // Without a level the texts, picture and icon list stay empty; whether the place is open was
    // already decided by the caller.
    if (level == nullptr) return;
    _locationIcon = level->Icon();
    _locationTitle = level->Title();
    _levelString = FormatLevel(level->Level());
    for (ItemId id : level->ItemsToFind()) {
        // An item that can't be looked up is left out, and without background settings no item can
        // be classed, so the list stays empty.
        const ItemSettings* item = items != nullptr ? items->Get(id) : nullptr;
        if (item == nullptr || backgrounds == nullptr) continue;
        const ItemBackgroundType type = backgrounds->GetBackgroundType(item->Category(), id);
        // Icons are added in the order of the level's item list, which decides the ones that
        // survive when the view shows fewer than it is given. Ordinary items are dropped here and
        // take up none of that limit.
        if (type == ItemBackgroundType::Blueprint || type == ItemBackgroundType::RareResource)
            _itemsToFindList.push_back(item->Icon());
    }
}

std::string ScavengeMapLocationViewModel::FormatLevel(int level) {
    // Level 0 gives an empty string and level 7 gives "7".
    if (level == 0) return {};
    return std::to_string(level);
}

void ScavengeMapLocationViewModel::HandleButtonClick() {
    // The base class handles the click first, so its hint handling is done before the entrance
    // window opens.
    HintedButtonViewModel::HandleButtonClick();
    ScavengeEntranceWindow::Open(_scavengeType, _modelsHolder);
}

}  // namespace Tundralis
