#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/IDisposable.h"

namespace Tundralis {

class IItemViewModel;

// The items to hand over for an object's next upgrade: a title and one cell per item.
class IApplyItemsViewModel : public Brask::IDisposable {
public:
    virtual const std::vector<std::shared_ptr<IItemViewModel>>& ItemsViewModels() const = 0;
    virtual const std::string& Title() const = 0;
};

}  // namespace Tundralis
