#pragma once

#include <string>

#include "framework/IDisposable.h"
#include "framework/reactive/IReactiveProperty.h"
#include "items/ItemId.h"

namespace Tundralis {
class ItemBackgroundSettings;
class ItemsSettings;
}  // namespace Tundralis

namespace Tundralis::UI {

// What a craft cell reads of the catalogue: the plural name, the icon and the tier background.
struct CraftItemLook {
    std::string name;
    std::string icon;
    std::string tierIcon;

    static CraftItemLook Of(const ItemsSettings* items, const ItemBackgroundSettings* backgrounds, ItemId item);
};

// One item cell of a craft offer: the item's name, icon and tier background,
// the count shown and whether the player has enough.
class ICraftItemViewModel : public Brask::IDisposable {
public:
    virtual const std::string& Name() const = 0;
    virtual const std::string& Icon() const = 0;
    virtual const std::string& TierIcon() const = 0;
    virtual const std::string& Count() const = 0;
    virtual Brask::Reactive::IReactiveProperty<bool>* HasEnough() = 0;
    // While a craft runs the cell shows as not enough.
    virtual void SetCrafting() = 0;
    virtual void HandleFindButtonClick() = 0;
    void Dispose() override {}
};

}  // namespace Tundralis::UI
