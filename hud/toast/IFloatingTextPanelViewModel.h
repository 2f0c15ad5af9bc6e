#pragma once

#include <string>

#include "framework/IDisposable.h"
#include "framework/reactive/IReactiveProperty.h"

namespace Brask::UICore {
class UIEntity;
}
namespace Engine {
class RectTransform;
}

namespace Tundralis::UI {

// What one toast shows and how it ends.
class IFloatingTextPanelViewModel : public Brask::IDisposable {
public:
    ~IFloatingTextPanelViewModel() override = default;

    // The toast plays also while the game is paused.
    virtual bool ShouldUseUnscaledTime() const = 0;
    virtual Brask::Reactive::IReactiveProperty<std::string>* UpdatedTextInformation() = 0;
    // Hides the panel once its animation is over.
    virtual void CompleteAnimation(Brask::UICore::UIEntity& panel) = 0;
    // Places the text: at the custom world position, else the panel's centre.
    virtual void SetTextPosition(Engine::RectTransform& rect) = 0;
};

}  // namespace Tundralis::UI
