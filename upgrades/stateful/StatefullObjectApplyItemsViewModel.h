#pragma once

#include <memory>
#include <string>
#include <vector>

#include "upgrades/stateful/StatefulObjectWindowContext.h"
#include "upgrades/windows/IApplyItemsViewModel.h"

namespace Tundralis {

// The items a timed state-changeable object asks for: one cell per required
// item in the settings' order, under the object's name.
class StatefullObjectApplyItemsViewModel final : public IApplyItemsViewModel {
public:
    StatefullObjectApplyItemsViewModel(const std::string& objectGuid, const StatefulObjectWindowContext& context);
    ~StatefullObjectApplyItemsViewModel() override { Dispose(); }

    const std::vector<std::shared_ptr<IItemViewModel>>& ItemsViewModels() const override { return _itemsViewModels; }
    const std::string& Title() const override { return _title; }
    void Dispose() override;

private:
    std::string _title;
    std::vector<std::shared_ptr<IItemViewModel>> _itemsViewModels;
};

}  // namespace Tundralis
