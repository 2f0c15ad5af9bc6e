#pragma once

#include <string>

#include "framework/reactive/ReactiveProperty.h"
#include "items/ItemId.h"
#include "items/views/IEquipmentItemViewModel.h"
#include "items/views/ItemPreviewViewModel.h"

namespace Tundralis {

class ItemBackgroundSettings;
class ItemsSettings;
class SettingsModel;

// A static equipment cell for offers: one piece of the item, its level as
// "lv N" when asked, never equipped, never an NPC weapon. An equipment item
// always shows its own background, whatever background was asked for.
class EquipmentItemPreviewViewModel final : public ItemPreviewViewModel, public virtual IEquipmentItemViewModel {
public:
    EquipmentItemPreviewViewModel(ItemId id, const SettingsModel* settingsModel, int startingLvl, bool showLevel,
                                  std::string overrideIcon = {}, std::string overrideBackground = {});
    EquipmentItemPreviewViewModel(ItemId id, const ItemsSettings* items, const ItemBackgroundSettings* backgrounds,
                                  int startingLvl, bool showLevel, std::string overrideIcon = {},
                                  std::string overrideBackground = {});

    bool IsNpcEquipment() const override { return _isNpcEquipment; }
    bool IsLevelVisible() const override { return true; }
    const std::string& TargetNpcIcon() const override { return _targetNpcIcon; }
    Brask::Reactive::IReactiveProperty<bool>* ShowEquipped() override { return &_showEquipped; }
    Brask::Reactive::IReactiveProperty<std::string>* Level() override { return &_level; }

private:
    bool _isNpcEquipment = false;
    std::string _targetNpcIcon;
    Brask::Reactive::ReactiveProperty<bool> _showEquipped;
    Brask::Reactive::ReactiveProperty<std::string> _level;
};

}  // namespace Tundralis
