#pragma once

#include <functional>

#include "platform/animation/Animator.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Engine {
class Animator;
}

namespace Tundralis::Gameplay {

// The first-person hands' scope animation: a bool parameter drives the scope
// in and out, and the scope-in clip's event reports that it is fully scoped.
class SniperHandsAnimation : public Engine::Component {
public:
    ENGINE_CLASS(SniperHandsAnimation, Component)
    static constexpr const char* IsScopedParameter = "IsScoped";
    // The clip-event receiver the hands' controller calls.
    static void DeclareClipEventReceivers();

    void ReadFields(Engine::FieldReader& fields) override;
    void SetAnimator(Engine::Animator* animator) { _animator = animator; }

    // Sets "IsScoped" and keeps the callback, replacing an earlier one (null clears it).
    void UpdateScopedState(bool isScoped, std::function<void()> fullyScoped);
    // The scope-in clip's event: runs the kept callback.
    void FullyScoped();
    bool HasFullyScopedCallback() const { return static_cast<bool>(_fullyScoped); }

private:
    static int IsScopedHash();

    Engine::Ref<Engine::Animator> _animator;
    std::function<void()> _fullyScoped;
};

}  // namespace Tundralis::Gameplay
