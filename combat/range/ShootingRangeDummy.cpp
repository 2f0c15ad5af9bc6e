/*
 * Flips a target between its closed and open rotation with a single tween sequence. PlayOpen and
 * PlayClose differ in direction and duration, and PlayOpen also switches the object on first. Both
 * go through Rotate, which replaces the running sequence, so there is one flip at a time. Derived
 * classes override Open and Close and pass in their own completion.
 */
#include "combat/range/ShootingRangeDummy.h"

#include <utility>

#include <glm/gtc/quaternion.hpp>

#include "hud/anim/AnimationFields.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"

namespace Tundralis::Gameplay {

void ShootingRangeDummy::ReadFields(Engine::FieldReader& fields) {
    CombatDummy::ReadFields(fields);
    fields.Reference("_transformToRotate", _transformToRotate);
    _openTargetRotation = fields.Vec3("_openTargetRotation", _openTargetRotation);
    _closeTargetRotation = fields.Vec3("_closeTargetRotation", _closeTargetRotation);
    _openDuration = fields.Float("_openDuration", 0.3f);
    _closeDuration = fields.Float("_closeDuration", 0.3f);
    _ease = UI::ReadEase(fields, "_ease", Engine::Ease::OutSine);
    _delay = fields.Float("_delay", 0.5f);
}

void ShootingRangeDummy::SetRotations(Engine::Transform* transformToRotate, const glm::vec3& openTargetRotation,
                                      const glm::vec3& closeTargetRotation) {
    _transformToRotate = transformToRotate;
    _openTargetRotation = openTargetRotation;
    _closeTargetRotation = closeTargetRotation;
}

void ShootingRangeDummy::SetTimings(float openDuration, float closeDuration, float delay, Engine::Ease ease) {
    _openDuration = openDuration;
    _closeDuration = closeDuration;
    _delay = delay;
    _ease = ease;
}

void ShootingRangeDummy::OnDestroy() {
    // Killed before the base is torn down, since the completion callbacks hold a pointer to this
    // object.
    _rotateTween.Kill();
    CombatDummy::OnDestroy();
}

void ShootingRangeDummy::Open() {
    PlayOpen({});
}

void ShootingRangeDummy::Close() {
    PlayClose([this] { GetGameObject()->SetActive(false); });
}

void ShootingRangeDummy::PlayOpen(Engine::TweenCallback completed) {
    GetGameObject()->SetActive(true);
    Rotate(_closeTargetRotation, _openTargetRotation, _openDuration, std::move(completed));
}

void ShootingRangeDummy::PlayClose(Engine::TweenCallback completed) {
    Rotate(_openTargetRotation, _closeTargetRotation, _closeDuration, std::move(completed));
}

void ShootingRangeDummy::Rotate(const glm::vec3& from, const glm::vec3& to, float duration,
                                Engine::TweenCallback completed) {
    Engine::Transform* rotating = _transformToRotate.Get();
    // Snaps to the starting pose, even if the last flip was stopped half-way.
    if (rotating != nullptr) rotating->SetLocalEulerAngles(from);
    // A new flip replaces the running one without its completion.
    _rotateTween.Kill();
    _rotateTween = Engine::Tweens::NewSequence();
    // Angles are set in degrees and converted for glm. Without a rotating part an equal interval
    // takes the place of the turn, so the completion still comes on time: 0.3 + 0.5 = 0.8 seconds
    // with the default timings.
    if (rotating != nullptr)
        _rotateTween.Append(Engine::TransformTweens::LocalRotate(*rotating, glm::quat(glm::radians(to)), duration));
    else
        _rotateTween.AppendInterval(duration);
    _rotateTween.AppendInterval(_delay).SetEase(_ease).SetTarget(this);
    // Open passes an empty callback, which is not attached.
    if (completed) _rotateTween.OnComplete(std::move(completed));
}

}  // namespace Tundralis::Gameplay
