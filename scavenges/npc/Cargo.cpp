/*
 * Shows and hides a cargo box with scale animations and widens a snow-clearing radius while it is
 * heated. The animated calls check _isVisible, which changes when a sequence completes, not when
 * it starts. Heating runs on a separate tween, so it can start or stop without touching the box's
 * animation. Both are killed on destruction.
 */
#include "scavenges/npc/Cargo.h"

#include "framework/BraskLogger.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/ParticleSystem.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "world/snow/MeshDestroyer.h"

namespace Tundralis::Gameplay {

Cargo::AnimationSettings Cargo::ReadAnimation(const Engine::FieldReader& fields) {
    AnimationSettings settings;
    settings._scaleDuration = fields.Float("_scaleDuration");
    settings._punchDuration = fields.Float("_punchDuration");
    settings._punch = fields.Vec3("_punch");
    // Vibration and elasticity fall back to the struct's defaults, 10 and 1, when absent.
    settings._vibration = fields.Int("_vibration", settings._vibration);
    settings._elasticity = fields.Float("_elasticity", settings._elasticity);
    return settings;
}

void Cargo::ReadFields(Engine::FieldReader& fields) {
    fields.Reference("cargoTransform", cargoTransform);
    appearAnimationSettings = ReadAnimation(fields.Child("appearAnimationSettings"));
    hideAnimationSettings = ReadAnimation(fields.Child("hideAnimationSettings"));
    fields.Reference("particleOnAppearEvent", particleOnAppearEvent);
    fields.Reference("particleOnDissapearEvent", particleOnDissapearEvent);
    fields.Reference("_snowDestroyer", _snowDestroyer);
    _heatRadius = fields.Float("_heatRadius");
    _heatRadiusIncreaseTime = fields.Float("_heatRadiusIncreaseTime");
    const std::string ease = fields.String("_radiusIncreasEase", "Linear");
    // A missing ease means Linear, but a misspelt one is reported as a field failure instead of
    // being ignored.
    if (!Engine::TryParseEase(ease, _radiusIncreasEase)) fields.Fail("_radiusIncreasEase", "unknown ease '" + ease + "'");
    fields.References("_heatObjects", _heatObjects);
}

void Cargo::Awake() {
    // The authored scale must be captured before AppearCargo first sets it to zero, as the pop-up
    // grows back to this value.
    if (Engine::Transform* cargo = cargoTransform.Get()) _defaultScale = cargo->GetLocalScale();
    HideInstant();
    UpdateHeatStatus(false);
}

void Cargo::OnDestroy() {
    KillHeatTween();
    // The completion callbacks capture this, so the sequence must not outlive the component.
    _sequence.Kill();
}

void Cargo::Play(Engine::ParticleSystem* particles) {
    if (particles != nullptr) particles->Play();
}

void Cargo::HideInstant() {
    if (Engine::Transform* cargo = cargoTransform.Get()) cargo->GetGameObject()->SetActive(false);
    _isVisible = false;
}

void Cargo::AppearInstant() {
    if (Engine::Transform* cargo = cargoTransform.Get()) cargo->GetGameObject()->SetActive(true);
    _isVisible = true;
}

void Cargo::AppearCargo() {
    Engine::Transform* cargo = cargoTransform.Get();
    // A call during a running pop-up passes this check, since the flag is still false, and
    // restarts the animation from zero scale.
    if (_isVisible || cargo == nullptr) return;
    _sequence.Kill();
    cargo->SetLocalScale(glm::vec3(0.0f));
    cargo->GetGameObject()->SetActive(true);
    const AnimationSettings& s = appearAnimationSettings;
    _sequence = Engine::Tweens::NewSequence();
    // The steps run one after the other. With a scale duration of 0.3 and a punch duration of 0.2,
    // _isVisible turns true after 0.5 seconds, and a HideCargo call before then does nothing.
    _sequence.Append(Engine::TransformTweens::Scale(*cargo, _defaultScale, s._scaleDuration))
        .Append(Engine::TransformTweens::PunchScale(*cargo, s._punch, s._punchDuration, s._vibration, s._elasticity))
        .SetTarget(this)
        .OnComplete([this] {
            _isVisible = true;
            Play(particleOnAppearEvent.Get());
        });
}

void Cargo::HideCargo() {
    Engine::Transform* cargo = cargoTransform.Get();
    if (!_isVisible || cargo == nullptr) return;
    _sequence.Kill();
    const AnimationSettings& s = hideAnimationSettings;
    _sequence = Engine::Tweens::NewSequence();
    // The reverse of the pop-up: punch first, then shrink to nothing.
    _sequence.Append(Engine::TransformTweens::PunchScale(*cargo, s._punch, s._punchDuration, s._vibration, s._elasticity))
        .Append(Engine::TransformTweens::Scale(*cargo, glm::vec3(0.0f), s._scaleDuration))
        .SetTarget(this)
        .OnComplete([this] {
            Play(particleOnDissapearEvent.Get());
            // Deactivates the box and clears _isVisible, which lets AppearCargo run again.
            HideInstant();
        });
}

void Cargo::UpdateHeatStatus(bool activate) {
    MeshDestroyer* destroyer = _snowDestroyer.Get();
    // Without a snow destroyer the heat objects are left as they are too.
    if (destroyer == nullptr) return;
    // Both directions start from zero: switching off stops the clearing at once, while switching
    // on grows it afresh.
    destroyer->sqrRadius = 0.0f;
    for (const auto& heat : _heatObjects) {
        if (Engine::GameObject* object = heat.Get()) object->SetActive(activate);
        else Brask::BraskLogger::LogError(MissingHeatObjectMessage);
    }
    if (!activate) {
        KillHeatTween();
        return;
    }
    // Ends an earlier growth first, so that two tweens never write the same radius.
    KillHeatTween();
    // The setter holds a Ref and checks it on each step, so a destroyer that goes away mid-tween
    // is skipped.
    Engine::Ref<MeshDestroyer> target(destroyer);
    _heatRadiusTween = Engine::Tweens::To([] { return 0.0f; },
                                          [target](float value) {
                                              if (MeshDestroyer* d = target.Get()) d->sqrRadius = value;
                                          },
                                          _heatRadius, _heatRadiusIncreaseTime);
    _heatRadiusTween.SetEase(_radiusIncreasEase).SetTarget(this);
}

void Cargo::KillHeatTween() {
    _heatRadiusTween.Kill();
    // Dropping the handle as well leaves no link to the killed tween.
    _heatRadiusTween = {};
}

}  // namespace Tundralis::Gameplay
