#pragma once

#include <string>

#include "framework/IDisposable.h"
#include "hud/windows/ItemsList.h"

namespace Engine {
class RectTransform;
}

namespace Tundralis::UI {

// A titled list of items with one button; the concrete view models live with
// the features that open the window.
class IShowItemsSimpleWindowViewModel : public Brask::IDisposable {
public:
    ~IShowItemsSimpleWindowViewModel() override = default;
    virtual std::string Title() const = 0;
    virtual std::string ButtonLabel() const = 0;
    virtual const ItemViewModels& ItemsViewModels() const = 0;
    virtual void HandleButtonClick(Engine::RectTransform* buttonRect) = 0;
};

}  // namespace Tundralis::UI
