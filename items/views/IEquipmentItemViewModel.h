#pragma once

#include <string>

#include "framework/reactive/IReactiveProperty.h"
#include "items/views/IInventoryItemViewModel.h"

namespace Tundralis {

// The equipment cell: an item cell with an "equipped" mark, a level label
// for guns and the portrait of the NPC an NPC weapon is meant for.
class IEquipmentItemViewModel : public virtual IInventoryItemViewModel {
public:
    static constexpr const char* LevelFormat = "lv {0}";

    virtual bool IsNpcEquipment() const = 0;
    virtual bool IsLevelVisible() const = 0;
    virtual const std::string& TargetNpcIcon() const = 0;
    virtual Brask::Reactive::IReactiveProperty<bool>* ShowEquipped() = 0;
    virtual Brask::Reactive::IReactiveProperty<std::string>* Level() = 0;
};

}  // namespace Tundralis
