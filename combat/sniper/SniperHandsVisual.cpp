/*
 * Keeps one rifle model under the hands and shows or hides it together with the hand renderers.
 * SetRifleVisuals swaps the model, and SetVisualsEnabled acts on whichever model is current.
 */
#include "combat/sniper/SniperHandsVisual.h"

#include "combat/sniper/SniperHandsAnimation.h"
#include "combat/sniper/SniperRifleView.h"
#include "platform/camera/Renderer.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"

namespace Tundralis::Gameplay {

void SniperHandsVisual::ReadFields(Engine::FieldReader& fields) {
    fields.Reference("_animation", _animation);
    fields.Reference("_rifleHolder", _rifleHolder);
    fields.References("_renderers", _renderers);
}

void SniperHandsVisual::Setup(SniperHandsAnimation* animation, Engine::Transform* rifleHolder,
                              std::vector<Engine::Renderer*> renderers) {
    _animation = animation;
    _rifleHolder = rifleHolder;
    _renderers.clear();
    for (Engine::Renderer* renderer : renderers) _renderers.emplace_back(renderer);
}

void SniperHandsVisual::SetRifleVisuals(const Engine::Template* rifle) {
    if (Engine::GameObject* previous = _currentRifleObject.Get()) Engine::Destroy(previous);
    // Both references are cleared before the early returns, so a null template or a failed
    // instantiation leaves no rifle rather than the destroyed one.
    _currentRifle = nullptr;
    _currentRifleObject = nullptr;
    if (rifle == nullptr) return;
    // Without a holder the rifle hangs from this component's own transform.
    Engine::Transform* holder = _rifleHolder.Get() != nullptr ? _rifleHolder.Get() : GetTransform();
    Engine::GameObject* made = Engine::Instantiate(*rifle, holder);
    if (made == nullptr) return;
    _currentRifleObject = made;
    _currentRifle = made->GetComponent<SniperRifleView>();
}

// The flag is not stored: a rifle made later does not take it over, so call this again after
// SetRifleVisuals.
void SniperHandsVisual::SetVisualsEnabled(bool enabled) {
    if (Engine::GameObject* rifle = _currentRifleObject.Get()) rifle->SetActive(enabled);
    for (const auto& renderer : _renderers)
        if (Engine::Renderer* live = renderer.Get()) live->SetEnabled(enabled);
}

}  // namespace Tundralis::Gameplay
