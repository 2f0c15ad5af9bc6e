#pragma once

#include <memory>
#include <string>
#include <vector>

#include "sdk/notifications/UpgradableObjectId.h"
#include "upgrades/windows/IApplyItemsViewModel.h"
#include "upgrades/windows/UpgradeObjectWindowContext.h"

namespace Tundralis {

class UpgradableObjectData;

// The items an object's next upgrade asks for, one cell per item in
// requirement order, taken when made (the window makes a new one at each
// refresh); the title is the object's name.
class ApplyItemsViewModel final : public IApplyItemsViewModel {
public:
    ApplyItemsViewModel(const UpgradeObjectWindowContext& context, const UpgradableObjectData& object);
    ~ApplyItemsViewModel() override { Dispose(); }

    const std::vector<std::shared_ptr<IItemViewModel>>& ItemsViewModels() const override { return _itemsViewModels; }
    const std::string& Title() const override { return _title; }
    void Dispose() override;

private:
    std::string _title;
    std::vector<std::shared_ptr<IItemViewModel>> _itemsViewModels;
};

}  // namespace Tundralis
