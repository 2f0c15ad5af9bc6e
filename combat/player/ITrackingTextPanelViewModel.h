#pragma once

#include <string>

#include <glm/vec3.hpp>

#include "framework/IDisposable.h"
#include "framework/reactive/IReactiveProperty.h"

namespace Brask::UICore {
class UIEntity;
}

namespace Tundralis::UI {

// A floating text kept over a point of the world (the score over a dummy).
class ITrackingTextPanelViewModel : public Brask::IDisposable {
public:
    ~ITrackingTextPanelViewModel() override = default;

    virtual bool ShouldUseUnscaledTime() const = 0;
    virtual Brask::Reactive::IReactiveProperty<std::string>* UpdatedTextInformation() = 0;
    // The followed point on the screen.
    virtual Brask::Reactive::IReactiveProperty<glm::vec3>* PanelPosition() = 0;
    // Hides the panel once its animation is over.
    virtual void CompleteAnimation(Brask::UICore::UIEntity& panel) = 0;
};

}  // namespace Tundralis::UI
