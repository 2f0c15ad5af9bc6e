#pragma once

#include <string>

#include "hud/ICompleteViewModel.h"

namespace Tundralis {
class ICraftingItem;
class ItemBackgroundSettings;
class ItemsSettings;
}  // namespace Tundralis

namespace Tundralis::UI {

// The finished craft of a workshop, read once from its record: the crafted
// item's icon, tier background and plural name, and the count.
class CraftCompletedViewModel final : public ICompleteViewModel {
public:
    CraftCompletedViewModel(const ItemsSettings* items, const ItemBackgroundSettings* backgrounds,
                            const ICraftingItem& record);

    const std::string& ObjectIcon() const override { return _objectIcon; }
    const std::string& TierIcon() const override { return _tierIcon; }
    bool ShowTierIcon() const override { return true; }
    const std::string& CountText() const override { return _countText; }
    const std::string& LabelText() const override { return _labelText; }

private:
    std::string _objectIcon;
    std::string _tierIcon;
    std::string _countText;
    std::string _labelText;
};

}  // namespace Tundralis::UI
