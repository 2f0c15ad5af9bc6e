#pragma once

#include <functional>
#include <string>

#include "framework/IDisposable.h"
#include "framework/reactive/ReactiveProperty.h"
#include "items/GatheringToolType.h"
#include "items/inventory/EquipmentSlot.h"
#include "items/views/AliveToken.h"
#include "items/views/ItemViewSettings.h"
#include "platform/core/Event.h"

namespace Tundralis {

class EquipmentManager;
class IEquipment;
class IItem;
class InventoryModel;

// The inventory window's button of one gathering tool (main tool, shovel):
// the held tool's level, taken once, and the icon of the skin worn in the
// tool's slot, or the tool's own without one. A tap opens the worn skin.
class IInventoryToolViewModel : public Brask::IDisposable {
public:
    virtual const std::string& ToolLevelText() const = 0;
    virtual Brask::Reactive::IReactiveProperty<std::string>* ToolIcon() = 0;
    virtual void HandleButtonClick() = 0;
};

class InventoryToolViewModel final : public IInventoryToolViewModel {
public:
    using SkinOpener = std::function<void(IEquipment&)>;

    // heldTool is the tool item the gathering model holds for the type; may be null.
    InventoryToolViewModel(GatheringToolType type, const IItem* heldTool, int toolLevel, InventoryModel& inventoryModel,
                           const ItemViewSettings& settings, SkinOpener openSkin);
    ~InventoryToolViewModel() override;

    const std::string& ToolLevelText() const override { return _toolLevelText; }
    Brask::Reactive::IReactiveProperty<std::string>* ToolIcon() override { return &_toolIcon; }
    void HandleButtonClick() override;
    void Dispose() override;

    static EquipmentSlot GetSlot(GatheringToolType type);

private:
    void UpdateIcon();
    bool IsSkinOfThisTool(const IEquipment& equipment) const;

    EquipmentManager* _manager;
    ItemViewSettings _settings;
    GatheringToolType _type;
    std::string _heldToolIcon;
    std::string _toolLevelText;
    Brask::Reactive::ReactiveProperty<std::string> _toolIcon;
    SkinOpener _openSkin;
    AliveToken _alive;
    Engine::Subscription _equippedChanged;
};

}  // namespace Tundralis
