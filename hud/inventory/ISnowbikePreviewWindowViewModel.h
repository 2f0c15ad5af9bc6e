#pragma once

#include <memory>
#include <string>

#include "hud/inventory/SnowbikePreviewViewModel.h"

namespace Tundralis::UI {

// A full-screen preview of one snowbike skin: its title, its back button and
// the preview it shows.
class ISnowbikePreviewWindowViewModel {
public:
    virtual ~ISnowbikePreviewWindowViewModel() = default;
    virtual const std::string& Title() const = 0;
    virtual void OnBackButtonClicked() = 0;
    virtual std::shared_ptr<ISnowbikePreviewViewModel> PreviewViewModel() const = 0;
};

}  // namespace Tundralis::UI
