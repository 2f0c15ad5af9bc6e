#pragma once

#include <memory>
#include <string>

#include "hud/inventory/ISnowbikePreviewWindowViewModel.h"
#include "items/views/ItemViewSettings.h"

namespace Brask::UICore {
class UIModel;
}
namespace Tundralis {
class InventoryModel;
class SnowbikeSkin;
class SnowbikeSkinSettings;
}  // namespace Tundralis

namespace Tundralis::UI {

// The common part of the snowbike preview windows: the preview of the skin
// to display; each window says its title and what its back button does.
class SnowbikePreviewWindowViewModel : public ISnowbikePreviewWindowViewModel {
public:
    // `skinToDisplay` may be null: the preview then shows no bike and no name.
    SnowbikePreviewWindowViewModel(const SnowbikeSkinSettings* skinToDisplay, InventoryModel& inventoryModel,
                                   const ItemViewSettings& settings, Brask::UICore::UIModel* uiModel);

    const std::string& Title() const override { return _title; }
    void SetTitle(std::string title) { _title = std::move(title); }
    std::shared_ptr<ISnowbikePreviewViewModel> PreviewViewModel() const override { return _previewViewModel; }

    // The snowbike skin worn now, or none.
    SnowbikeSkin* GetEqquipedSkin() const;

protected:
    const SnowbikeSkinSettings* _skinToDisplay;
    InventoryModel* _inventoryModel;
    Brask::UICore::UIModel* _uiModel;

private:
    std::shared_ptr<ISnowbikePreviewViewModel> _previewViewModel;
    std::string _title;
};

}  // namespace Tundralis::UI
