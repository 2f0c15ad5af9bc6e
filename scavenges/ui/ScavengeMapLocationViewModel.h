#pragma once

#include <string>
#include <vector>

#include "hud/ScavengeType.h"
#include "hud/buttons/HintedButtonViewModel.h"
#include "scavenges/ui/IScavengeMapLocationViewModel.h"

namespace Tundralis {

class IModelsHolder;
class ItemBackgroundSettings;
class ItemsSettings;
struct ScavengeLevelSettings;
struct ScavengeSettings;

// A scavenge on the map: the level that applies now (its picture, title and
// number, the blueprints and rare resources it yields), open or locked; a tap
// opens the entrance window. A press hint may show as the map opens.
class ScavengeMapLocationViewModel final : public UI::HintedButtonViewModel, public IScavengeMapLocationViewModel {
public:
    ScavengeMapLocationViewModel(IModelsHolder& modelsHolder, const ScavengeSettings& settings,
                                 const ScavengeLevelSettings* level, const ItemsSettings* items,
                                 const ItemBackgroundSettings* backgrounds, bool isUnlocked, bool showHintOnOpen);

    // The level number as "##" writes it: no digits for 0.
    static std::string FormatLevel(int level);

    const std::string& LocationIcon() const override { return _locationIcon; }
    const std::string& LocationTitle() const override { return _locationTitle; }
    const std::string& LevelString() const override { return _levelString; }
    const std::vector<std::string>& ItemsSprites() const override { return _itemsToFindList; }
    bool IsUnlocked() const override { return _isUnlocked; }
    const std::string& NpcIcon() const override { return _npcIcon; }
    ScavengeType Type() const { return _scavengeType; }
    // The level that applied when the map opened (null when the scavenge has none).
    const ScavengeLevelSettings* LevelSettings() const { return _scavengeLevelSettings; }
    void HandleButtonClick() override;
    void Dispose() override { HintedButtonViewModel::Dispose(); }

private:
    IModelsHolder& _modelsHolder;
    const ScavengeLevelSettings* _scavengeLevelSettings;
    std::vector<std::string> _itemsToFindList;
    bool _isUnlocked;
    ScavengeType _scavengeType;
    std::string _locationIcon;
    std::string _locationTitle;
    std::string _levelString;
    std::string _npcIcon;
};

}  // namespace Tundralis
