#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/IDisposable.h"

namespace Tundralis::UI {

class ICrafterWindowItemViewModel;

// A crafter NPC's screen window: its header, title, one row per offered workshop, and the back taps.
class ICrafterWindowViewModel : public Brask::IDisposable {
public:
    using Rows = std::vector<std::shared_ptr<ICrafterWindowItemViewModel>>;

    virtual const std::string& HeaderBackground() const = 0;
    virtual const std::string& Title() const = 0;
    virtual const Rows& ItemsViewModels() const = 0;
    virtual void HandleBackButtonClick() = 0;
};

}  // namespace Tundralis::UI
