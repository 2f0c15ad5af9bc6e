/*
 * Resolves a main category by type name and answers what the window needs of it: the category to
 * scroll to and the close action.
 */
#include "shop/shopwindow/ShopWindowViewModel.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "shop/shopwindow/ShopMainCategoryViewModels.h"

namespace Tundralis {

ShopWindowViewModel::ShopWindowViewModel(IModelsHolder&, const std::string& mainCategoryType)
    : _mainCategoryType(mainCategoryType), _mainCategory(ShopMainCategoryViewModels::Make(mainCategoryType)) {
    if (_mainCategory != nullptr) return;
    Engine::Log::Warning("[Shop] No main category '" + mainCategoryType + "'; the general shop opens");
    // The stored name follows the fallback, so it agrees with the category held. Make knows this
    // name, which keeps _mainCategory non-null for the methods that dereference it.
    _mainCategoryType = ShopMainCategoryViewModels::General;
    _mainCategory = ShopMainCategoryViewModels::Make(_mainCategoryType);
}

ShopWindowViewModel::~ShopWindowViewModel() { Dispose(); }

ShopCategory ShopWindowViewModel::CategoryToScrollTo(ShopCategory asked) const {
    const std::vector<ShopCategory>& held = _mainCategory->Categories();
    // None is not in either category list, so asking for None also gives None.
    return std::find(held.begin(), held.end(), asked) != held.end() ? asked : ShopCategory::None;
}

void ShopWindowViewModel::HandleCloseButtonClick() {
    if (_hideWindow) _hideWindow();
}

}  // namespace Tundralis
