#pragma once

#include <string>

#include <glm/vec3.hpp>

#include "combat/player/ITrackingTextPanelViewModel.h"
#include "framework/reactive/ReactiveProperty.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"

namespace Brask::UICore {
class UIModel;
}
namespace Engine {
class Camera;
}
namespace Tundralis {
class TimeModel;
}

namespace Tundralis::UI {

// Keeps the panel on its world point: every frame tick it projects the
// point through the camera and takes the screen point, unless the point is
// behind the camera (the last one stays).
class TrackingTextPanelViewModel final : public ITrackingTextPanelViewModel {
public:
    TrackingTextPanelViewModel(Brask::UICore::UIModel* uiModel, TimeModel& timeModel, std::string text,
                               glm::vec3 followTargetPosition, Engine::Camera* followCamera,
                               bool shouldUseUnscaledTime);
    ~TrackingTextPanelViewModel() override { Dispose(); }

    bool ShouldUseUnscaledTime() const override { return _shouldUseUnscaledTime; }
    Brask::Reactive::IReactiveProperty<std::string>* UpdatedTextInformation() override {
        return &_updatedTextInformation;
    }
    Brask::Reactive::IReactiveProperty<glm::vec3>* PanelPosition() override { return &_panelPosition; }
    void CompleteAnimation(Brask::UICore::UIEntity& panel) override;
    // Stops following.
    void Dispose() override { _frameTick.Reset(); }

private:
    void Follow();

    Engine::Ref<Brask::UICore::UIModel> _uiModel;
    glm::vec3 _followTargetPosition;
    Engine::Ref<Engine::Camera> _followCamera;
    bool _shouldUseUnscaledTime;
    Brask::Reactive::ReactiveProperty<std::string> _updatedTextInformation;
    Brask::Reactive::ReactiveProperty<glm::vec3> _panelPosition{glm::vec3(0.0f)};
    Engine::Subscription _frameTick;
};

}  // namespace Tundralis::UI
