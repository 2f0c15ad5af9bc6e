/*
 * Drives one UI entity through its life. Notify moves the created, visible and fully visible flags
 * and, for the showing and hiding steps, calls the subclass hook, then the shared bridge event,
 * then the entity's own event where it has one. The transition getters prefer an override and
 * otherwise choose a default and keep it; Notify clears an override once its show or hide
 * completes. View bindings go through a subscriptions controller made on first use, and both
 * Released and OnDestroy drop them.
 */
#include "ui_framework/entity/UIEntity.h"

#include <utility>

#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ParticleRenderer.h"
#include "ui_framework/UIConstants.h"
#include "ui_framework/entity/UICallbacksBridge.h"
#include "ui_framework/transitions/UITransitionNone.h"

namespace Brask::UICore {

namespace {
// Wraps raw pointers in engine references, keeping order and null entries. Order matters because
// the first transition in a list is the default one.
template <typename T>
std::vector<Engine::Ref<T>> ToRefs(const std::vector<T*>& items) {
    std::vector<Engine::Ref<T>> refs;
    refs.reserve(items.size());
    for (T* item : items) refs.emplace_back(item);
    return refs;
}
}  // namespace

UIEntity::UIEntity() = default;
UIEntity::~UIEntity() = default;

void UIEntity::ReadFields(Engine::FieldReader& fields) {
    _prewarm = fields.Bool("_prewarm", _prewarm);
    fields.Reference("_canvas", _canvas);
    fields.References("_showTransitions", _showTransitions);
    fields.References("_hideTransitions", _hideTransitions);
    fields.References("_particles", _particles);
}

Reactive::ReactiveSubscriptionsController<UIEntity>& UIEntity::GetReactiveSubscriptionsController() {
    // Made lazily, so an entity that binds nothing never has one; the release and destroy paths
    // therefore check for null instead of calling this getter, which would create it.
    if (_reactiveSubscriptionsController == nullptr)
        _reactiveSubscriptionsController = std::make_unique<Reactive::ReactiveSubscriptionsController<UIEntity>>(this);
    return *_reactiveSubscriptionsController;
}

void UIEntity::SetCanvas(Engine::Canvas* canvas) { _canvas = canvas; }

void UIEntity::SetShowTransitions(const std::vector<UITransitionBase*>& transitions) {
    _showTransitions = ToRefs(transitions);
}

void UIEntity::SetHideTransitions(const std::vector<UITransitionBase*>& transitions) {
    _hideTransitions = ToRefs(transitions);
}

void UIEntity::SetParticles(const std::vector<Engine::ParticleRenderer*>& particles) { _particles = ToRefs(particles); }

// Turns true with the Created notification and false with Released, so an instance waiting in the
// pool does not count as alive even though its object exists.
bool UIEntity::IsReactivePropertyObserverAlive() const { return GetGameObject() != nullptr && _isCreated; }

void UIEntity::SubscribeObservable(Reactive::IChangeable* observableProperty, Reactive::ReactiveView view,
                                   std::function<void()> action, bool callImmediately, std::string_view kindName) {
    GetReactiveSubscriptionsController().SubscribeObservable(observableProperty, view, std::move(action),
                                                             callImmediately, kindName);
}

void UIEntity::RegisterReactiveSourceObject(const Reactive::ReactiveSource& current,
                                            const Reactive::ReactiveSource& next, Reactive::ReactiveView view,
                                            const std::function<void()>& storeField) {
    // Only the very same object keeps the bindings: a distinct view model that
    // merely compares or hashes equal is a new source.
    if (current.IsPresent() && current.IsSameAs(next)) return;
    // The field is stored before the source is registered, so anything that registration triggers
    // already reads the new view model. An absent current source always gets this far, even when
    // the next one is absent too.
    storeField();
    GetReactiveSubscriptionsController().RegisterSource(next, view);
}

void UIEntity::Unsubscribe(Reactive::ReactiveView view) { GetReactiveSubscriptionsController().Unsubscribe(view); }

void UIEntity::OnFocus(bool focus) { SetParticlesEnabled(focus); }

void UIEntity::SetParticlesEnabled(bool enabled) {
    for (const auto& particles : _particles)
        if (Engine::ParticleRenderer* renderer = particles.Get()) renderer->SetEnabled(enabled);
}

// The bridge may be null, in which case only the hooks and the entity's own events run. The order
// inside each case decides which flag values listeners see, so moving a line changes what they
// observe.
void UIEntity::Notify(UIEntityNotification notification, UICallbacksBridge* uiCallbacksBridge) {
    switch (notification) {
        case UIEntityNotification::Created:
            _isCreated = true;
            break;
        case UIEntityNotification::ShowingStarted: {
            _isVisible = true;
            // Read again at each show, since the canvas order may have changed since the last one.
            // A canvas at order 20 puts the particles at 20 plus the offset; without a canvas the
            // base is 0.
            const int canvasOrder = _canvas ? _canvas->GetSortingOrder() : 0;
            for (const auto& particles : _particles) {
                Engine::ParticleRenderer* renderer = particles.Get();
                if (renderer == nullptr) continue;
                renderer->SetSortingOrder(canvasOrder + UIConstants::ParticlesSortingLayerOffset);
                renderer->SetEnabled(true);
            }
            OnShowingStarted();
            if (uiCallbacksBridge != nullptr) uiCallbacksBridge->UIEntityShowingStarted.Raise(this);
            ShowingStarted.Raise();
            break;
        }
        case UIEntityNotification::ShowingCompleted:
            // An override lasts for one show: it is cleared before the hook and events, so a
            // handler may set a new one for the next show without losing it here.
            _overridenShowTransition.Reset();
            OnShowingCompleted();
            if (uiCallbacksBridge != nullptr) uiCallbacksBridge->UIEntityShowingCompleted.Raise(this);
            // Set between the two events: the hook and bridge listeners run before the flag
            // changes, while listeners of the entity's own event already see it as true.
            _isFullyVisible = true;
            ShowingCompleted.Raise(this);
            break;
        case UIEntityNotification::HidingStarted:
            OnHidingStarted();
            if (uiCallbacksBridge != nullptr) uiCallbacksBridge->UIEntityHidingStarted.Raise(this);
            HidingStarted.Raise(this);
            // Cleared last, so the hook and both events can still tell whether the entity had been
            // fully shown when hiding began.
            _isFullyVisible = false;
            break;
        case UIEntityNotification::HidingCompleted:
            SetParticlesEnabled(false);
            _overridenHideTransition.Reset();
            OnHidingCompleted();
            if (uiCallbacksBridge != nullptr) uiCallbacksBridge->UIEntityHidingCompleted.Raise(this);
            _isVisible = false;
            break;
        case UIEntityNotification::Released:
            // Bindings go first, so no reactive action runs on an entity whose flags are already
            // cleared.
            if (_reactiveSubscriptionsController != nullptr) _reactiveSubscriptionsController->UnsubscribeAllReactive();
            _isCreated = false;
            _isVisible = false;
            _isFullyVisible = false;
            // Bridge listeners get the entity with all three flags false.
            if (uiCallbacksBridge != nullptr) uiCallbacksBridge->UIEntityReleased.Raise(this);
            break;
    }
}

// Reuses an instant transition already on the object, so the show and hide defaults share one
// component instead of adding a second. The object must exist, as it is used without a check.
UITransitionBase* UIEntity::InstantTransition() {
    if (auto* existing = GetComponent<UITransitionNone>()) return existing;
    return GetGameObject()->AddComponent<UITransitionNone>();
}

UITransitionBase* UIEntity::GetShowTransition() {
    if (UITransitionBase* overriden = _overridenShowTransition.Get()) return overriden;
    if (UITransitionBase* chosen = _showTransition.Get()) return chosen;
    // Only the first entry is considered: if it is empty, the instant transition is used even when
    // later entries are set. The choice is kept, so replacing the list afterwards does not change
    // a default already chosen.
    if (!_showTransitions.empty() && _showTransitions.front()) _showTransition = _showTransitions.front();
    else _showTransition = InstantTransition();
    return _showTransition.Get();
}

UITransitionBase* UIEntity::GetHideTransition() {
    if (UITransitionBase* overriden = _overridenHideTransition.Get()) return overriden;
    if (UITransitionBase* chosen = _hideTransition.Get()) return chosen;
    // Same rule as for showing, with its own list and its own kept choice.
    if (!_hideTransitions.empty() && _hideTransitions.front()) _hideTransition = _hideTransitions.front();
    else _hideTransition = InstantTransition();
    return _hideTransition.Get();
}

void UIEntity::LogMissingTransition(std::string_view prefix, const std::string& typeName) const {
    BraskLogger::LogError(std::string(prefix) + "can't find transition of type " + typeName + " on object " + GetName());
}

// Covers an entity destroyed without a Released notification, whose bindings would otherwise
// outlive it.
void UIEntity::OnDestroy() {
    if (_reactiveSubscriptionsController != nullptr) _reactiveSubscriptionsController->UnsubscribeAllReactive();
}

}  // namespace Brask::UICore
