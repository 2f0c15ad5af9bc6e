/*
 * Switches the hands' animator between scoped and unscoped, and passes the clip's event on to
 * whoever asked for the change.
 */
#include "combat/sniper/SniperHandsAnimation.h"

#include <utility>

#include "platform/animation/Animator.h"
#include "platform/core/FieldReader.h"
#include "platform/core/MethodRegistry.h"

namespace Tundralis::Gameplay {

void SniperHandsAnimation::DeclareClipEventReceivers() {
    auto& methods = Engine::MethodRegistry::Global();
    // The receiver is declared once for the type, so repeated calls add no second entry.
    if (methods.Declared(typeid(SniperHandsAnimation)) != nullptr) return;
    methods.Declare("FullyScoped", &SniperHandsAnimation::FullyScoped);
}

int SniperHandsAnimation::IsScopedHash() {
    static const int hash = Engine::Animator::StringToHash(IsScopedParameter);
    return hash;
}

void SniperHandsAnimation::ReadFields(Engine::FieldReader& fields) { fields.Reference("_animator", _animator); }

void SniperHandsAnimation::UpdateScopedState(bool isScoped, std::function<void()> fullyScoped) {
    if (Engine::Animator* animator = _animator.Get()) animator->SetBool(IsScopedHash(), isScoped);
    _fullyScoped = std::move(fullyScoped);
}

// The callback is not cleared after it runs, so a second event runs it again until
// UpdateScopedState replaces it.
void SniperHandsAnimation::FullyScoped() {
    // A copy: the callback may set a new one.
    if (std::function<void()> callback = _fullyScoped) callback();
}

}  // namespace Tundralis::Gameplay
