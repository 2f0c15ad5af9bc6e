#pragma once

#include <cstdint>
#include <type_traits>
#include <utility>

#include <glm/glm.hpp>

#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/SmallFunction.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenValueTraits.h"

namespace Engine {

// Type-erased access to a tweened value: write = false reads the current value
// into `value`, write = true stores `value`. Returning false says the target
// is gone: a top-level tween is then killed (OnKill runs, OnComplete never), a
// nested one stops writing. Captures up to 64 bytes are stored inline.
using TweenAccessor = SmallFunction<bool(bool write, glm::vec4& value), 64>;

// The tween library: pooled tweens and sequences, driven once per frame.
//
// Driving: the frame loop calls Update(scaled delta, unscaled delta) once per
// frame after the components' Update (FramePhase::AfterUpdate). A new tween
// takes its first step at the next Update and reads its start value then (in
// a sequence: when the sequence reaches it).
//
// Storage: SetCapacity reserves the tween and sequence pools once; creating
// and finishing tweens then allocates nothing as long as callback captures fit
// inline (48 bytes, accessors 64) and a recycled sequence does not hold more
// items than any sequence before it in that slot. Going past the capacity
// logs a warning and doubles the pool (that allocates, once).
//
// Targets: the getter/setter form cannot see its target die; callers give it a
// target (SetTarget) and Kill(target) before the target goes. The helpers for
// scene objects (TransformTweens, PropertyTweens on Engine::Object) hold a
// weak reference and kill their tween themselves once the object is freed.
//
// Callbacks run on the caller of Update (or of Kill/Complete); an exception
// escaping one is logged and the tween goes on. A killed tween's storage is
// recycled only after the outermost library call returns, so killing a tween
// from its own callback is safe.
class Tweens {
public:
    // Both pools only grow (from 256 tweens and 128 sequences); sizes are
    // rounded up to a multiple of 128. The game root asks for 1400 and 125.
    static void SetCapacity(int tweens, int sequences);
    static int TweenCapacity();
    static int SequenceCapacity();
    static int ActiveTweenCount();     // including those inside sequences
    static int ActiveSequenceCount();

    // Ease given to new tweens (and used for Ease::Unset); OutQuad by default.
    // Sequences start Linear.
    static Ease DefaultEase();
    static void SetDefaultEase(Ease ease);

    static void Update(float scaledDelta, float unscaledDelta);

    // Tween of any getter/setter pair; the value type is the getter's result
    // (float, glm::vec2/3/4, glm::quat or Engine::Color).
    template <typename Getter, typename Setter>
    static Tween To(Getter getter, Setter setter, const std::decay_t<std::invoke_result_t<Getter&>>& end,
                    float duration) {
        using Value = std::decay_t<std::invoke_result_t<Getter&>>;
        using Traits = TweenValueTraits<Value>;
        return Create(Traits::Blend, MakeAccessor<Value>(std::move(getter), std::move(setter)), Traits::Pack(end),
                      duration);
    }

    // Shakes the value around its start and comes back to it: offset =
    // punch * (1 - t) * sin(2 pi vibrato t), backswings scaled by elasticity
    // (0..1). Created with Ease::Linear.
    template <typename Getter, typename Setter>
    static Tween Punch(Getter getter, Setter setter, const std::decay_t<std::invoke_result_t<Getter&>>& punch,
                       float duration, int vibrato = 10, float elasticity = 1.0f) {
        using Value = std::decay_t<std::invoke_result_t<Getter&>>;
        using Traits = TweenValueTraits<Value>;
        static_assert(Traits::Blend == TweenBlend::Lerp, "punch needs a component-wise value");
        return CreatePunch(MakeAccessor<Value>(std::move(getter), std::move(setter)), Traits::Pack(punch), duration,
                           vibrato, elasticity);
    }

    // Shakes the value around its start in `vibrato` swings, each the other
    // way of the one before, and ends on the start. `randomness` (degrees,
    // 0 = none) tilts each swing's axes by up to that angle, the same for the
    // same tween slot; `fadeOut` shrinks the swings to 0 at the end. The ease
    // warps time; created with Ease::Linear.
    template <typename Getter, typename Setter>
    static Tween Shake(Getter getter, Setter setter, const std::decay_t<std::invoke_result_t<Getter&>>& strength,
                       float duration, int vibrato = 10, float randomness = 90.0f, bool fadeOut = true) {
        using Value = std::decay_t<std::invoke_result_t<Getter&>>;
        using Traits = TweenValueTraits<Value>;
        static_assert(Traits::Blend == TweenBlend::Lerp, "shake needs a component-wise value");
        return CreateShake(MakeAccessor<Value>(std::move(getter), std::move(setter)), Traits::Pack(strength), duration,
                           vibrato, randomness, fadeOut);
    }

    // The type-erased forms behind To, Punch and Shake (for target helpers).
    static Tween Create(TweenBlend blend, TweenAccessor accessor, const glm::vec4& end, float duration);
    static Tween CreatePunch(TweenAccessor accessor, const glm::vec4& punch, float duration, int vibrato,
                             float elasticity);

    static Tween CreateShake(TweenAccessor accessor, const glm::vec4& strength, float duration, int vibrato,
                             float randomness, bool fadeOut);

    static Sequence NewSequence();

    // Top-level tweens and sequences only (nested ones go with their
    // sequence); complete = true completes each (with callbacks) first.
    // Each returns how many were killed.
    static int Kill(const void* target, bool complete = false);
    static int KillById(std::int64_t id, bool complete = false);
    static int KillAll(bool complete = false);
    // A top-level tween or sequence on the target is playing.
    static bool IsTweening(const void* target);

    // Drops every tween and sequence without callbacks and restores the
    // default ease (start of the host and of each test). Not from a callback.
    static void Reset();

private:
    template <typename Value, typename Getter, typename Setter>
    static TweenAccessor MakeAccessor(Getter getter, Setter setter) {
        return TweenAccessor([getter = std::move(getter), setter = std::move(setter)](
                                 bool write, glm::vec4& value) mutable {
            if (write) setter(TweenValueTraits<Value>::Unpack(value));
            else value = TweenValueTraits<Value>::Pack(getter());
            return true;
        });
    }
};

}  // namespace Engine
