/*
 * Holds the field loading and runtime code of three small animation components. One reads the
 * index its events are matched against, one fires an animator trigger whenever it is enabled, and
 * one turns the distance to a target into a material's alpha.
 */
#include "framework/animation/AnimationEventsInvoker.h"
#include "framework/animation/Fade_Out_On_Close_By.h"
#include "framework/animation/SetDefaultAnimationTrigger.h"
#include "platform/animation/Animator.h"
#include "platform/camera/Renderer.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/render/Material.h"

namespace Brask {

void AnimationEventsInvoker::ReadFields(Engine::FieldReader& fields) {
    invokerIndex = fields.Int("invokerIndex", invokerIndex);
}

void SetDefaultAnimationTrigger::ReadFields(Engine::FieldReader& fields) {
    fields.Reference("_animator", _animator);
    _trigger = fields.String("_trigger");
}

void SetDefaultAnimationTrigger::OnEnable() {
    if (Engine::Animator* animator = _animator.Get()) animator->SetTrigger(_trigger);
}

int Fade_Out_On_Close_By::FadeProperty() {
    static const int id = Engine::Shader::PropertyToID("_Alpha");
    return id;
}

void Fade_Out_On_Close_By::ReadFields(Engine::FieldReader& fields) {
    fields.Reference("Target", Target);
    fields.Reference("TargetToFade", TargetToFade);
}

void Fade_Out_On_Close_By::Start() {
    // Without an object or a renderer on it no material is fetched; Update then still tracks
    // Distance but fades nothing.
    if (Engine::GameObject* target = TargetToFade.Get())
        if (auto* renderer = target->GetComponent<Engine::Renderer>()) m_Material = renderer->GetMaterial();
}

void Fade_Out_On_Close_By::Update() {
    Engine::GameObject* target = Target.Get();
    if (target == nullptr) return;
    Distance = glm::length(GetTransform()->GetPosition() - target->GetTransform().GetPosition());
    if (m_Material == nullptr) return;
    // The distance itself serves as alpha: 0.7 units away gives 0.7, while at 0.986 or more
    // nothing is written.
    if (Distance < 0.986f && !hide) m_Material->SetFloat(FadeProperty(), Distance);
    // Below 0.4 alpha drops to zero and hide latches, so moving away again does not fade the
    // object back in: the branch above needs hide to be false.
    if (Distance < 0.4f) {
        m_Material->SetFloat(FadeProperty(), 0.0f);
        hide = true;
    }
}

}  // namespace Brask
