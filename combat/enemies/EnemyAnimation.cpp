/*
 * Drives an enemy's animator: it swaps clips per state, sets the animator's parameters and reports
 * the end of a death. Awake wraps the animator's controller in an override controller and builds
 * one handler for each state that uses overrides. Handlers edit the shared clip table
 * `_clipOverrides`, and the edits reach the animator only through ApplyOverrides. Init picks new
 * random clips for a spawn, Dispose ends that spawn but keeps the overrides, and OnDestroy gives
 * them up. Parameter writes go through FindAnimator, so they are dropped when there is no usable
 * animator.
 */
#include "combat/enemies/EnemyAnimation.h"

#include <string>

#include "combat/enemies/Enemy.h"
#include "framework/animation/CustomAnimationPlayer.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorOverrideController.h"
#include "platform/async/NextFrame.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/MethodRegistry.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"

namespace Tundralis::Gameplay::Enemies {



// The hashes are worked out once, on the first call, and shared by all enemies; the language makes
// that first initialisation thread-safe.
const EnemyAnimatorHashes& EnemyAnimatorHashes::Get() {
    using Engine::Animator;
    // The values are matched to the struct's members by position, not by name. Swapping two
    // entries would still compile but would drive the wrong parameter, so a new hash must go in
    // the same place here and in the struct.
    static const EnemyAnimatorHashes hashes{
        Animator::StringToHash("Attack"),       Animator::StringToHash("FakeAttack"),
        Animator::StringToHash("SnipeHit"),     Animator::StringToHash("AgroedShout"),
        Animator::StringToHash("IsInteruptingIdle"), Animator::StringToHash("IsAgitated"),
        Animator::StringToHash("IsFocused"),    Animator::StringToHash("IsLookingAround"),
        Animator::StringToHash("IsClimbing"),   Animator::StringToHash("HasCooldown"),
        Animator::StringToHash("IdleOffset"),   Animator::StringToHash("Speed"),
        Animator::StringToHash("Dead"),         Animator::StringToHash("InteruptIdle")};
    return hashes;
}

EnemyAnimation::EnemyAnimation() = default;
EnemyAnimation::~EnemyAnimation() = default;

// Registers the methods under the strings by which they can be looked up at run time. The strings
// are independent of the C++ names, so renaming a method must leave its string alone. The registry
// is global, and the check on the type makes a second call do nothing.
void EnemyAnimation::DeclareClipEventReceivers() {
    auto& methods = Engine::MethodRegistry::Global();
    if (methods.Declared(typeid(EnemyAnimation)) != nullptr) return;
    methods.Declare("HitCharacter", &EnemyAnimation::HitCharacter);
    methods.Declare("AttackStarted", &EnemyAnimation::AttackStarted);
    methods.Declare("AttackEnded", &EnemyAnimation::AttackEnded);
    methods.Declare("CheckForAttackInteruption", &EnemyAnimation::CheckForAttackInteruption);
    methods.Declare("AgroedShoutEnded", &EnemyAnimation::AgroedShoutEnded);
    methods.Declare("IdleInteruptEnded", &EnemyAnimation::IdleInteruptEnded);
    methods.Declare("FakeAttackStarted", &EnemyAnimation::FakeAttackStarted);
    methods.Declare("FakeAttackEnded", &EnemyAnimation::FakeAttackEnded);
    methods.Declare("PlaySfx3D", &EnemyAnimation::PlaySfx3D);
    methods.Declare("PlaySound3D", &EnemyAnimation::PlaySound3D);
    methods.Declare("PlaySfx3DStopOnClipChanged", &EnemyAnimation::PlaySfx3DStopOnClipChanged);
}

void EnemyAnimation::ReadFields(Engine::FieldReader& fields) {
    EnemyComponent::ReadFields(fields);
    fields.Reference("_animator", _animator);
    fields.Reference("_customAnimationPlayer", _customAnimationPlayer);
    // Without the field the container keeps its present content, and states missing from it get no
    // handler.
    if (fields.Has("_container")) _container.ReadFields(fields.Child("_container"));
}

void EnemyAnimation::Awake() {
    EnemyComponent::Awake();
    // Needs `_container` to be filled already, because the handlers are built from it.
    RebuildOverrides();
}

void EnemyAnimation::RebuildOverrides() {
    // Cleared before the animator check, so a rebuild that finds no animator leaves no handlers
    // from an earlier build.
    _statesAnimationOverrideHandlers.clear();
    Engine::Animator* animator = FindAnimator();
    if (animator == nullptr) return;
    // Made again over the controller the first overrides wrapped.
    if (!_baseController) _baseController = animator->GetRuntimeAnimatorControllerShared();
    _animatorOverrideController = std::make_shared<Engine::AnimatorOverrideController>(_baseController);
    // From here on the animator reports the override controller as its own. Reading the base from
    // it again would wrap one override controller in another, which is why `_baseController` is
    // kept.
    animator->SetRuntimeAnimatorController(_animatorOverrideController);
    // The table is sized from the controller first and then filled with its current pairs, so it
    // must be made anew with each new controller.
    _clipOverrides = AnimationClipOverrides(_animatorOverrideController->OverridesCount());
    _animatorOverrideController->GetOverrides(_clipOverrides.Pairs());
    for (EnemyAnimationStateTypes state : AllEnemyAnimationStates) {
        const StateAnimations* animations = nullptr;
        // A state that is not in the container, or has UseOverrides off, gets no handler.
        // Overriding or reverting it later only logs a warning.
        if (_container.TryGetStateAnimationsForState(state, animations) && animations->UseOverrides)
            _statesAnimationOverrideHandlers.emplace(
                state, AnimationOverrideHandler(animations->BaseAnimKey(), animations->AnimationClips));
    }
    _hasIdleOffsetParameter = animator->HasParameter(EnemyAnimatorHashes::Get().IdleOffset);
}

// Once the controller is taken away, FindAnimator returns null, so later parameter writes do
// nothing until the animator has a controller again.
void EnemyAnimation::DestroyOverrides() {
    _statesAnimationOverrideHandlers.clear();
    _clipOverrides.Pairs().clear();
    if (_animatorOverrideController) {
        // Uses the stored reference directly, since FindAnimator could start a search of the
        // hierarchy during teardown.
        if (Engine::Animator* animator = _animator.Get()) animator->SetRuntimeAnimatorController(nullptr);
        _animatorOverrideController.reset();
    }
    _baseController.reset();
}

void EnemyAnimation::Init(InitValues& values) {
    EnemyComponent::Init(values);
    const EnemySettings* settings = values.Config;
    // Null settings count as no cooldown: an `_attackCooldown` of 1.5 sets the parameter to true,
    // while 0 or null settings set it to false.
    SetBoolHash(EnemyAnimatorHashes::Get().HasCooldown, settings != nullptr && settings->Get()._attackCooldown > 0.0f);
    if (Engine::Animator* animator = FindAnimator()) animator->SetEnabled(true);
    RandomizeAllAnimations();
    SetRandomIdleOffset();
    // LoopEnemyFakeAttack triggers nothing while this is true, so a value left over from an
    // earlier life must not carry over.
    FakeAttackAnimationInProgress = false;
}

void EnemyAnimation::SetRandomIdleOffset() {
    // A controller without this parameter is skipped, using the answer cached when the overrides
    // were built.
    if (_hasIdleOffsetParameter) SetFloatHash(EnemyAnimatorHashes::Get().IdleOffset, Engine::Random::Value());
}

void EnemyAnimation::RandomizeAllAnimations() {
    bool picked = false;
    // The call stands left of `||` so that it runs for each handler. With `picked` first, the
    // first success would short-circuit the rest: of three states, only one might get a new clip.
    for (const auto& entry : _statesAnimationOverrideHandlers)
        picked = entry.second.RandomizeOverride(&_clipOverrides) || picked;
    // All picks are pushed to the controller in one go, and not at all when no handler changed
    // anything.
    if (picked) ApplyOverrides();
}

void EnemyAnimation::ApplyOverrides() {
    if (_animatorOverrideController) _animatorOverrideController->ApplyOverrides(_clipOverrides.Pairs());
}

// Replaces the clip of one state until it is reverted, overridden again or randomised by the next
// Init. A null clip or a state without a handler leaves the table untouched.
void EnemyAnimation::OverrideStateWithAnimation(EnemyAnimationStateTypes state, Clip clip) {
    const auto it = _statesAnimationOverrideHandlers.find(state);
    if (!clip || it == _statesAnimationOverrideHandlers.end()) {
        Engine::Log::Warning("Provided clip is null or there is no state " + std::string(EnemyAnimationStateName(state)) +
                                 " overrides config",
                             this);
        return;
    }
    it->second.SetOverride(_clipOverrides, std::move(clip));
    ApplyOverrides();
}

void EnemyAnimation::RevertStateOverride(EnemyAnimationStateTypes state) {
    const auto it = _statesAnimationOverrideHandlers.find(state);
    if (it == _statesAnimationOverrideHandlers.end()) {
        Engine::Log::Warning("There is no state " + std::string(EnemyAnimationStateName(state)) + " overrides config",
                             this);
        return;
    }
    // Changes the table only; the call below is what makes the default clip visible to the
    // animator.
    it->second.RevertToDefault(_clipOverrides);
    ApplyOverrides();
}

// Returns true only with a non-null clip. The output is cleared first, so a state without a
// handler yields null rather than the caller's old value, and the `&&` order keeps the end
// iterator from being dereferenced.
bool EnemyAnimation::TryGetStateAnimationClip(EnemyAnimationStateTypes state, Clip& clip) const {
    clip = nullptr;
    const auto it = _statesAnimationOverrideHandlers.find(state);
    return it != _statesAnimationOverrideHandlers.end() && _clipOverrides.TryGetClip(it->second.StateClipKey(), clip) &&
           clip != nullptr;
}

EnemyAnimation::Clip EnemyAnimation::GetRandomAnim(const StateAnimations& stateAnimations) {
    // Null means that there is nothing to choose from, so callers must expect it. The empty check
    // also keeps the index below from being used on an empty list.
    if (!stateAnimations.UseOverrides || stateAnimations.AnimationClips.empty()) return nullptr;
    const int index = Engine::Random::Range(0, static_cast<int>(stateAnimations.AnimationClips.size()));
    return stateAnimations.AnimationClips[static_cast<size_t>(index)];
}

void EnemyAnimation::TurnFocused(bool focused) { SetBoolHash(EnemyAnimatorHashes::Get().IsFocused, focused); }
void EnemyAnimation::PlayAttack() { SetTriggerHash(EnemyAnimatorHashes::Get().Attack); }
void EnemyAnimation::PlayFakeAttack() {
    // Clears a request that no transition has used yet before making a new one, as
    // LoopEnemyFakeAttack can call this on successive frames.
    ResetTriggerHash(EnemyAnimatorHashes::Get().FakeAttack);
    SetTriggerHash(EnemyAnimatorHashes::Get().FakeAttack);
}
// A bool rather than a trigger: it stays on until ResetSnipeHit, and ResetTriggers does not clear
// it.
void EnemyAnimation::PlaySnipeHit() { SetBoolHash(EnemyAnimatorHashes::Get().SnipeHit, true); }
void EnemyAnimation::ResetSnipeHit() { SetBoolHash(EnemyAnimatorHashes::Get().SnipeHit, false); }
void EnemyAnimation::PlayAgroShout() { SetTriggerHash(EnemyAnimatorHashes::Get().AgroedShout); }
void EnemyAnimation::TurnLookingAround(bool value) { SetBoolHash(EnemyAnimatorHashes::Get().IsLookingAround, value); }
void EnemyAnimation::ToggleAgitatedState(bool value) { SetBoolHash(EnemyAnimatorHashes::Get().IsAgitated, value); }
void EnemyAnimation::ToggleIdleInteruption(bool value) {
    SetBoolHash(EnemyAnimatorHashes::Get().IsInteruptingIdle, value);
}
void EnemyAnimation::ToggleIsClimbing(bool value) { SetBoolHash(EnemyAnimatorHashes::Get().IsClimbing, value); }
// Drops attack, fake attack and shout requests that are still pending, which could otherwise start
// an animation later. The bool states keep their values.
void EnemyAnimation::ResetTriggers() {
    const EnemyAnimatorHashes& h = EnemyAnimatorHashes::Get();
    ResetTriggerHash(h.Attack);
    ResetTriggerHash(h.FakeAttack);
    ResetTriggerHash(h.AgroedShout);
}

// Reports the death as completed at once, with no animation or delay; TweenEnemyWhenDead raises
// the same event after the body has sunk.
void EnemyAnimation::Die() { RaiseAnimationEvent(EnemyAnimationEventType::DeathCompleted); }

void EnemyAnimation::TweenEnemyWhenDead() {
    _deathSequence.Kill();
    // Sinks the whole enemy when there is an owner, otherwise just this component's own object.
    Engine::Transform* body = Owner() != nullptr ? Owner()->GetTransform() : GetTransform();
    // The tween's lambdas hold this reference instead of the raw pointer, so they can notice that
    // the body was destroyed while the sequence was running.
    Engine::Ref<Engine::Transform> held(body);
    // Fixed before the delay starts: with a SinkDepth of 1.5, a body at height 2 ends at 0.5, even
    // if it moves up or down in the meantime.
    const float endY = body->GetPosition().y - SinkDepth;
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    sequence.AppendInterval(SinkDelay);
    sequence.Append(Engine::Tweens::To([held] { return held ? held->GetPosition().y : 0.0f; },
                                       [held](float y) {
                                           if (Engine::Transform* t = held.Get()) {
                                               // Reads the position afresh and replaces only the
                                               // height, so sideways movement during the sinking is
                                               // kept.
                                               glm::vec3 position = t->GetPosition();
                                               position.y = y;
                                               t->SetPosition(position);
                                           }
                                       },
                                       endY, SinkDuration)
                        .SetEase(Engine::Ease::InQuad));
    // The sequence dies with this component (OnDestroy), so `this` outlives it.
    sequence.AppendCallback([this] {
        // The handle is emptied before the event goes out, so a listener that leads to Dispose
        // finds no running sequence to kill from inside its own callback.
        _deathSequence = Engine::Sequence();
        RaiseAnimationEvent(EnemyAnimationEventType::DeathCompleted);
    });
    _deathSequence = sequence;
}

// Checks once a frame and asks for a fake attack whenever none is in progress. The coroutine uses
// `this` after each suspension, so the token has to be cancelled before the component goes away.
Engine::Task<void> EnemyAnimation::LoopEnemyFakeAttack(Engine::CancellationToken cancellation) {
    while (!cancellation.IsCancellationRequested()) {
        if (!FakeAttackAnimationInProgress) PlayFakeAttack();
        co_await Engine::NextFrame(cancellation);
    }
}

void EnemyAnimation::Dispose() {
    // A release cut the sinking short: the next life starts without it.
    _deathSequence.Kill();
    // The override controller and the handlers stay in place, so the next Init only has to pick
    // clips again.
    _deathSequence = Engine::Sequence();
    EnemyComponent::Dispose();
}

void EnemyAnimation::OnDestroy() {
    _deathSequence.Kill();
    DestroyOverrides();
}

// Gives -1 for any name, so a caller must check for a negative length before using it as a
// duration.
float EnemyAnimation::ClipLength(std::string_view) const { return -1.0f; }

Brask::CustomAnimationPlayer* EnemyAnimation::CustomAnimationPlayer() const {
    return _customAnimationPlayer.Get();
}

void EnemyAnimation::SetCustomAnimationPlayer(Brask::CustomAnimationPlayer* player) { _customAnimationPlayer = player; }

Engine::Animator* EnemyAnimation::GetAnimator() const { return FindAnimator(); }

// Returns the animator only if it has a controller, so null can also mean that one exists but has
// nothing to play. A reference that is already set is used as it is, without a search.
Engine::Animator* EnemyAnimation::FindAnimator() const {
    if (!_searched && !_animator) {
        // Set before searching, so a failed search is not repeated on each parameter write. An
        // animator added later is therefore not picked up by itself.
        _searched = true;
        const Engine::GameObject* own = GetGameObject();
        Engine::Animator* found = own->GetComponent<Engine::Animator>();
        if (found == nullptr) {
            // The component's own object is tried first, then everything below the enemy, inactive
            // objects included. Without an owner, the search covers only this object's own
            // children.
            const Engine::GameObject* root = Owner() != nullptr ? Owner()->GetGameObject() : own;
            found = root->GetComponentInChildren<Engine::Animator>(true);
        }
        _animator = found;
    }
    Engine::Animator* animator = _animator.Get();
    return animator != nullptr && animator->GetRuntimeAnimatorController() != nullptr ? animator : nullptr;
}

// As with the three helpers below, a value written while there is no usable animator is lost, not
// stored for later.
void EnemyAnimation::SetBoolHash(int hash, bool value) const {
    if (Engine::Animator* animator = FindAnimator()) animator->SetBool(hash, value);
}
void EnemyAnimation::SetFloatHash(int hash, float value) const {
    if (Engine::Animator* animator = FindAnimator()) animator->SetFloat(hash, value);
}
void EnemyAnimation::SetTriggerHash(int hash) const {
    if (Engine::Animator* animator = FindAnimator()) animator->SetTrigger(hash);
}
void EnemyAnimation::ResetTriggerHash(int hash) const {
    if (Engine::Animator* animator = FindAnimator()) animator->ResetTrigger(hash);
}


}  // namespace Tundralis::Gameplay::Enemies
