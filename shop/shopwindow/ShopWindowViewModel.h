#pragma once

#include <functional>
#include <memory>
#include <string>

#include "framework/IDisposable.h"
#include "hud/gameplay/ShopCategory.h"
#include "shop/shopwindow/IShopMainCategoryViewModel.h"

namespace Tundralis {

class IModelsHolder;

// The shop screen over one main category, given by its type name; a type the
// shop does not know opens the general shop (and says so).
class ShopWindowViewModel final : public Brask::IDisposable {
public:
    ShopWindowViewModel(IModelsHolder& models, const std::string& mainCategoryType);
    ~ShopWindowViewModel() override;

    const IShopMainCategoryViewModel& MainCategory() const { return *_mainCategory; }
    const std::string& MainCategoryType() const { return _mainCategoryType; }
    // The category the screen scrolls to: the asked one when the main
    // category holds it, else none (the top).
    ShopCategory CategoryToScrollTo(ShopCategory asked) const;

    void SetHideWindow(std::function<void()> hideWindow) { _hideWindow = std::move(hideWindow); }
    void HandleCloseButtonClick();
    void Dispose() override { _hideWindow = nullptr; }

private:
    std::string _mainCategoryType;
    std::unique_ptr<IShopMainCategoryViewModel> _mainCategory;
    std::function<void()> _hideWindow;
};

}  // namespace Tundralis
