/*
 * Binds the scope interface to its view model in both directions. Init subscribes the widgets to
 * the view model's properties, so overlays, panels, the reload bar and the scope edge follow its
 * state, and fills the rifle part pictures once. Input goes back through hooks and button
 * listeners that exist between OnEnable and OnDisable and forward to the view model without
 * deciding anything here. Widgets are optional throughout: each is looked up through its reference
 * when needed and skipped if absent. They must be supplied by ReadFields or SetParts before the
 * window is enabled, because OnEnable hooks only what it finds then.
 */
#include "combat/sniper/windows/SniperModeWindow.h"

#include <string>
#include <utility>

#include "combat/sniper/ISniperComponentAccessor.h"
#include "combat/sniper/windows/SniperTaskView.h"
#include "items/catalogue/EnumField.h"
#include "items/catalogue/SniperRifleSettings.h"
#include "platform/core/FieldReader.h"
#include "platform/tween/PropertyTweens.h"
#include "platform/tween/Tweens.h"
#include "tasks/view_models/ITaskViewModel.h"

namespace Tundralis::UI {

namespace {

// Takes null so that callers can pass an optional widget's Get() straight in. It switches the
// whole game object, children included, and not just the component.
void SetActive(Engine::Component* part, bool active) {
    if (part != nullptr) part->GetGameObject()->SetActive(active);
}

}  // namespace

void SniperModeWindow::ReadFields(Engine::FieldReader& fields) {
    UIEntity::ReadFields(fields);
    fields.Reference("_scopeTrigger", _scopeTrigger);
    fields.Reference("_touchDetector", _touchDetector);
    fields.Reference("_cancelZoomButton", _cancelZoomButton);
    fields.Reference("_exitButton", _exitButton);
    fields.Reference("_normalStateGroup", _normalStateGroup);
    fields.Reference("_scopedStateGroup", _scopedStateGroup);
    fields.Reference("_taskView", _taskView);
    fields.Reference("_elements", _elements);
    fields.Reference("_reloadProgressBar", _reloadProgressBar);
    fields.Reference("_scopeEdge", _scopeEdge);
    fields.Reference("_defenseObjectView", _defenseObjectView);
    fields.Reference("_cancelButtonShowAnimation", _cancelButtonShowAnimation);
    fields.Reference("_cancelButtonHideAnimation", _cancelButtonHideAnimation);
    // Sized first: each slot's picture is resolved into its place after the read.
    const size_t count = fields.ArraySize("_swappableComponentSlots");
    // Growing the vector slot by slot could move its elements in memory and leave the places
    // already recorded for resolving pointing at freed storage. For the same reason it must not be
    // resized until the references are resolved.
    _swappableComponentSlots.assign(count, SniperSwappableComponentSlot{});
    for (size_t i = 0; i < count; ++i) {
        const Engine::FieldReader slot = fields.Element("_swappableComponentSlots", i);
        _swappableComponentSlots[i].Id = EnumField::Read(slot, "Id", SniperSwappableComponentId::Reticle);
        slot.Reference("Component", _swappableComponentSlots[i].Component);
    }
}

void SniperModeWindow::SetParts(const Parts& parts) {
    _scopeTrigger = parts.scopeTrigger;
    _touchDetector = parts.touchDetector;
    _cancelZoomButton = parts.cancelZoomButton;
    _exitButton = parts.exitButton;
    _normalStateGroup = parts.normalStateGroup;
    _scopedStateGroup = parts.scopedStateGroup;
    _taskView = parts.taskView;
    _elements = parts.elements;
    _reloadProgressBar = parts.reloadProgressBar;
    _scopeEdge = parts.scopeEdge;
    _defenseObjectView = parts.defenseObjectView;
    // Cleared first, so a second call replaces the slots and does not append to them.
    _swappableComponentSlots.clear();
    for (const auto& [id, image] : parts.swappableComponentSlots)
        _swappableComponentSlots.push_back(SniperSwappableComponentSlot{id, Engine::Ref<Engine::Image>(image)});
    _cancelButtonShowAnimation = parts.cancelButtonShowAnimation;
    _cancelButtonHideAnimation = parts.cancelButtonHideAnimation;
}

void SniperModeWindow::Init(std::shared_ptr<ISniperModeWindowViewModel> viewModel) {
    RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    if (_viewModel == nullptr) return;
    ISniperModeWindowViewModel& vm = *_viewModel;
    Subscribe(&vm.IsCancelButtonVisible(), this, [this](const bool& visible) { UpdateCancelButton(visible); });
    Subscribe(&vm.IsScoped(), this, [this](const bool& scoped) { SwitchOverlay(scoped); });
    Subscribe(&vm.IsTaskViewVisible(), this, [this](const bool& visible) { SetActive(_taskView.Get(), visible); });
    Subscribe(&vm.ScopeEdgeOffset(), this, [this](const glm::vec2& offset) {
        if (Engine::RectTransform* edge = _scopeEdge.Get()) edge->SetAnchoredPosition(offset);
    });
    // The pointer is passed on even when it is null. The view model publishes null on purpose
    // before it sends a goal again, so the task view's Init has to accept it.
    Subscribe(&vm.TaskViewModel(), this, [this](const std::shared_ptr<ITaskViewModel>& task) {
        if (SniperTaskView* view = _taskView.Get()) view->Init(task, *this);
    });
    Subscribe(&vm.AreElementsVisible(), this, [this](const bool& visible) { SetActive(_elements.Get(), visible); });
    Subscribe(&vm.ReloadProgress(), this, [this](const float& progress) {
        if (Engine::Image* bar = _reloadProgressBar.Get()) bar->SetFillAmount(progress);
    });
    Subscribe(&vm.IsDefenseObjectViewVisible(), this, [this](const bool& visible) {
        if (Engine::GameObject* panel = _defenseObjectView.Get()) panel->SetActive(visible);
    });
    // The part pictures have no property to subscribe to, so they are read once per Init. This
    // must come after _viewModel is set, since the accessor is reached through it.
    FillPartPictures();
}

void SniperModeWindow::UpdateCancelButton(bool visible) {
    // The animation is chosen per direction, so the plain switch below is used whenever the one
    // for the requested direction is missing, even if the other exists.
    TweenAnimation* animation = visible ? _cancelButtonShowAnimation.Get() : _cancelButtonHideAnimation.Get();
    if (animation != nullptr) {
        animation->Play(!visible);
        return;
    }
    // A template without the animations shows and hides the button itself.
    SetActive(_cancelZoomButton.Get(), visible);
}

void SniperModeWindow::SwitchOverlay(bool scoped) {
    if (scoped) {
        // The fade is started before the event is raised, so listeners run while both overlays may
        // still be blending.
        CrossFade(_normalStateGroup.Get(), _scopedStateGroup.Get());
        _onScopeZoomIn.Raise();
    } else {
        CrossFade(_scopedStateGroup.Get(), _normalStateGroup.Get());
        _onScopeZoomOut.Raise();
    }
}

// Fades one overlay out and the other in with the same duration and easing, both asked from the
// view model at this moment. Without a view model the time is 0 and the easing linear. Either side
// may be null, and the other is still faded.
void SniperModeWindow::CrossFade(Engine::CanvasGroup* from, Engine::CanvasGroup* to) {
    const float time = _viewModel != nullptr ? _viewModel->ScopeFadeTime() : 0.0f;
    const Engine::Ease ease = _viewModel != nullptr ? _viewModel->ScopeFadeEase() : Engine::Ease::Linear;
    // Both groups are freed from earlier fades first. Zooming in starts a fade that ends by
    // deactivating the normal group; if the player zooms out halfway, that group becomes the one
    // to show, and the old completion would switch it off again.
    if (from != nullptr) Engine::Tweens::Kill(from);
    if (to != nullptr) Engine::Tweens::Kill(to);
    if (from != nullptr) {
        // The completion runs later, when the group may be gone, so it keeps a reference and looks
        // the group up again instead of holding the raw pointer.
        Engine::Ref<Engine::CanvasGroup> outgoing(from);
        Engine::PropertyTweens::Alpha(*from, 0.0f, time).SetEase(ease).OnComplete([outgoing] {
            if (Engine::CanvasGroup* group = outgoing.Get()) group->GetGameObject()->SetActive(false);
        });
    }
    if (to != nullptr) {
        // An earlier fade out may have left this group inactive, so it is activated before its
        // alpha rises. The fade starts from the alpha the group has now, which keeps a reversed
        // fade free of jumps.
        to->GetGameObject()->SetActive(true);
        Engine::PropertyTweens::Alpha(*to, 1.0f, time).SetEase(ease);
    }
}

// Every slot is filled or hidden by itself: a rifle without one part still
// shows the pictures of the parts it has.
void SniperModeWindow::FillPartPictures() {
    // Without a view model or an accessor every slot counts as having no part, so all the pictures
    // are disabled.
    Gameplay::ISniperComponentAccessor* accessor = _viewModel != nullptr ? _viewModel->SniperComponentAccessor() : nullptr;
    for (const SniperSwappableComponentSlot& slot : _swappableComponentSlots) {
        Engine::Image* image = slot.Component.Get();
        if (image == nullptr) continue;
        const SniperSwappableComponentSettings* part = accessor != nullptr ? accessor->GetSwappableComponent(slot.Id) : nullptr;
        // Disabling the image keeps a sprite from an earlier fill from showing for a part the
        // rifle does not have.
        image->SetEnabled(part != nullptr);
        if (part != nullptr) image->SetSprite(part->Visual);
    }
}

void SniperModeWindow::OnCancelZoomClick() {
    if (_viewModel != nullptr) _viewModel->HandleCancelZoomButtonClick();
}

void SniperModeWindow::OnExitClick() {
    if (_viewModel != nullptr) _viewModel->HandleExitButtonClick();
}

void SniperModeWindow::OnEnable() {
    UIEntity::OnEnable();
    // Starts from an empty list, so enabling again cannot leave two hooks that report one touch
    // twice.
    _inputHooks.clear();
    if (Engine::EventTrigger* trigger = _scopeTrigger.Get())
        for (const auto& entry : trigger->Triggers()) {
            // Only press and release entries are hooked; other event types are passed over. The
            // trigger must already have these entries, as none are created here.
            if (entry->eventID == Engine::EventTriggerType::PointerDown)
                _inputHooks.emplace_back(entry->callback, [this](Engine::PointerEventData&) {
                    if (_viewModel != nullptr) _viewModel->HandleScopeTriggerPointerDown();
                });
            else if (entry->eventID == Engine::EventTriggerType::PointerUp)
                _inputHooks.emplace_back(entry->callback, [this](Engine::PointerEventData&) {
                    if (_viewModel != nullptr) _viewModel->HandleScopeTriggerPointerUp();
                });
        }
    if (TouchDetectorUI* detector = _touchDetector.Get()) {
        // The handlers test _viewModel when they are called, not when they are hooked, so the
        // window may be enabled before Init. Input arriving in between is dropped.
        _inputHooks.emplace_back(detector->TouchStateChanged, [this](bool isActive) {
            if (_viewModel != nullptr) _viewModel->HandleTouchStateChanged(isActive);
        });
        _inputHooks.emplace_back(detector->AdditionalHorizontalInputChanged, [this](int direction) {
            if (_viewModel != nullptr) _viewModel->HandleAdditionalHorizontalInput(direction);
        });
    }
    if (Brask::UICore::UIButton* cancel = _cancelZoomButton.Get())
        cancel->onClick().AddListener({this, &SniperModeWindow::OnCancelZoomClick});
    if (Brask::UICore::UIButton* exit = _exitButton.Get())
        exit->onClick().AddListener({this, &SniperModeWindow::OnExitClick});
}

// Undoes OnEnable with the base class last, so no input reaches this window while the base is
// disabling. Destroying the subscriptions is what unhooks the trigger and the touch detector.
void SniperModeWindow::OnDisable() {
    _inputHooks.clear();
    if (Brask::UICore::UIButton* cancel = _cancelZoomButton.Get())
        cancel->onClick().RemoveListener({this, &SniperModeWindow::OnCancelZoomClick});
    if (Brask::UICore::UIButton* exit = _exitButton.Get())
        exit->onClick().RemoveListener({this, &SniperModeWindow::OnExitClick});
    UIEntity::OnDisable();
}

}  // namespace Tundralis::UI
