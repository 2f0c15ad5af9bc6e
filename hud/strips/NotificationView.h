#pragma once

#include <memory>

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui_framework/widgets/UIButton.h"
#include "platform/tween/Sequence.h"

namespace Brask::Reactive {
class IReactivePropertyObserver;
}
namespace Tundralis::UI {

class INotificationViewModel;

// The strip that slides in from the left (0.4 s), stays 2 s and slides out
// (0.4 s) for each notice; a tap on it while it is enabled goes to the view model.
class NotificationView : public Engine::Component {
public:
    ENGINE_CLASS(NotificationView, Component)
    static constexpr float SlideSeconds = 0.4f;
    static constexpr float HoldSeconds = 2.0f;

    void ReadFields(Engine::FieldReader& fields) override;
    void Init(std::shared_ptr<INotificationViewModel> viewModel, Brask::Reactive::IReactivePropertyObserver& observer);

    void SetViews(Engine::RectTransform* root, Engine::CanvasGroup* canvasGroup, Brask::UICore::UIButton* showButton,
                  Engine::Image* icon, Engine::Text* label);
    // Left of the screen by the strip's own width.
    float OutsidePositionX() const;
    bool IsAnimating() const { return _showAnimation.IsActive() || _hideAnimation.IsActive(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnVisibilityChanged(bool visible);
    void PlayShowAnimation();
    void PlayHideAnimation();
    void KillAnimations();
    void OnShowButtonClicked();

    Engine::Ref<Engine::RectTransform> _root;
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    Engine::Ref<Brask::UICore::UIButton> _showButton;
    Engine::Ref<Engine::Image> _icon;
    Engine::Ref<Engine::Text> _label;
    Engine::Sequence _showAnimation;
    Engine::Sequence _hideAnimation;
    std::shared_ptr<INotificationViewModel> _viewModel;
};

}  // namespace Tundralis::UI
