#pragma once

#include <memory>
#include <vector>

#include "audio/game/ISniperModeWindow.h"
#include "combat/sniper/windows/ISniperModeWindowViewModel.h"
#include "hud/anim/TweenAnimation.h"
#include "hud/input/TouchDetectorUI.h"
#include "items/catalogue/SniperSwappableComponentId.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui_framework/entity/UIEntity.h"
#include "ui_framework/widgets/UIButton.h"

namespace Tundralis::UI {

class SniperTaskView;

// One picture of a rifle part in the sniper window.
struct SniperSwappableComponentSlot {
    SniperSwappableComponentId Id = SniperSwappableComponentId::Reticle;
    Engine::Ref<Engine::Image> Component;
};

// The full-screen scope interface while sniper mode is on: the scope trigger
// and the aiming area with its screen edges, the cancel-zoom and exit
// buttons, the unscoped and scoped overlays cross-faded, the lagging scope
// edge, the reload bar, the rifle's part pictures, the task and defence panels.
class SniperModeWindow : public Brask::UICore::UIEntity, public Gameplay::ISniperModeWindow {
public:
    ENGINE_CLASS(SniperModeWindow, UIEntity)

    void ReadFields(Engine::FieldReader& fields) override;
    void Init(std::shared_ptr<ISniperModeWindowViewModel> viewModel);
    ISniperModeWindowViewModel* ViewModel() const { return _viewModel.get(); }

    // ISniperModeWindow: raised whenever the window switches overlay.
    Engine::Event<>& OnScopeZoomIn() override { return _onScopeZoomIn; }
    Engine::Event<>& OnScopeZoomOut() override { return _onScopeZoomOut; }

    struct Parts {
        Engine::EventTrigger* scopeTrigger = nullptr;
        TouchDetectorUI* touchDetector = nullptr;
        Brask::UICore::UIButton* cancelZoomButton = nullptr;
        Brask::UICore::UIButton* exitButton = nullptr;
        Engine::CanvasGroup* normalStateGroup = nullptr;
        Engine::CanvasGroup* scopedStateGroup = nullptr;
        SniperTaskView* taskView = nullptr;
        Engine::RectTransform* elements = nullptr;
        Engine::Image* reloadProgressBar = nullptr;
        Engine::RectTransform* scopeEdge = nullptr;
        Engine::GameObject* defenseObjectView = nullptr;
        std::vector<std::pair<SniperSwappableComponentId, Engine::Image*>> swappableComponentSlots;
        TweenAnimation* cancelButtonShowAnimation = nullptr;
        TweenAnimation* cancelButtonHideAnimation = nullptr;
    };
    // What the template authors, for windows assembled in code (before they are enabled).
    void SetParts(const Parts& parts);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateCancelButton(bool visible);
    void SwitchOverlay(bool scoped);
    void CrossFade(Engine::CanvasGroup* from, Engine::CanvasGroup* to);
    void FillPartPictures();
    void OnCancelZoomClick();
    void OnExitClick();

    std::shared_ptr<ISniperModeWindowViewModel> _viewModel;
    Engine::Ref<Engine::EventTrigger> _scopeTrigger;
    Engine::Ref<TouchDetectorUI> _touchDetector;
    Engine::Ref<Brask::UICore::UIButton> _cancelZoomButton;
    Engine::Ref<Brask::UICore::UIButton> _exitButton;
    Engine::Ref<Engine::CanvasGroup> _normalStateGroup;
    Engine::Ref<Engine::CanvasGroup> _scopedStateGroup;
    Engine::Ref<SniperTaskView> _taskView;
    Engine::Ref<Engine::RectTransform> _elements;
    Engine::Ref<Engine::Image> _reloadProgressBar;
    Engine::Ref<Engine::RectTransform> _scopeEdge;
    Engine::Ref<Engine::GameObject> _defenseObjectView;
    std::vector<SniperSwappableComponentSlot> _swappableComponentSlots;
    Engine::Ref<TweenAnimation> _cancelButtonShowAnimation;
    Engine::Ref<TweenAnimation> _cancelButtonHideAnimation;

    Engine::Event<> _onScopeZoomIn;
    Engine::Event<> _onScopeZoomOut;
    std::vector<Engine::Subscription> _inputHooks;
};

}  // namespace Tundralis::UI
