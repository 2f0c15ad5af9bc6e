/*
 * Tints a set of materials with a colour and fades the tint out through one tween sequence. The
 * materials are collected from the renderers into a cache, built on waking, by Setup or on first
 * use, and each is prepared for the colour blend as it enters. Flash kills the running sequence,
 * sets the colour, and builds a new sequence whose kill callback sets the blend back to zero.
 */
#include "world/effects/ShaderFlash.h"

#include "platform/camera/Renderer.h"
#include "platform/core/FieldReader.h"
#include "platform/render/Material.h"
#include "platform/render/Shader.h"
#include "platform/tween/Tweens.h"
#include "world/effects/ShaderEffectProperties.h"

namespace Tundralis::Gameplay {

// Leaves the material untouched unless it has the blend property and its shader declares the
// keyword. The float switch is set to 1 as well where the material has one, so that property and
// keyword agree.
void ShaderFlash::EnsureInterpKeyword(Engine::Material* material) {
    if (material == nullptr || !material->HasProperty(ShaderEffectProperties::ColorInterpolation())) return;
    const Engine::Shader* shader = material->GetShader();
    if (shader == nullptr || !shader->HasLocalKeyword(KW_Interp)) return;
    material->EnableKeyword(KW_Interp);
    if (material->HasProperty(ShaderEffectProperties::UseColorInterpolation()))
        material->SetFloat(ShaderEffectProperties::UseColorInterpolation(), 1.0f);
}

void ShaderFlash::Setup(const std::vector<Engine::Renderer*>& renderers) {
    _renderers.assign(renderers.begin(), renderers.end());
    BuildCache();
}

void ShaderFlash::Awake() {
    if (!_cacheBuilt) BuildCache();
}

void ShaderFlash::ReadFields(Engine::FieldReader& fields) {
    Component::ReadFields(fields);
    fields.References("_renderers", _renderers);
}

void ShaderFlash::AddMaterialToCache(const std::shared_ptr<Engine::Material>& material) {
    if (!material) return;
    // Must come before the append: BuildCache clears the list, so a later first build would drop
    // the material added here.
    if (!_cacheBuilt) BuildCache();
    EnsureInterpKeyword(material.get());
    _cachedMaterials.push_back(material);
}

void ShaderFlash::BuildCache() {
    _cachedMaterials.clear();
    for (const auto& entry : _renderers)
        if (Engine::Renderer* renderer = entry.Get())
            for (const auto& material : renderer->GetMaterials())
                if (material) {
                    EnsureInterpKeyword(material.get());
                    _cachedMaterials.push_back(material);
                }
    // Set even when no material was found, so an empty result counts as built and is not collected
    // again on each access.
    _cacheBuilt = true;
}

const std::vector<std::shared_ptr<Engine::Material>>& ShaderFlash::CachedMaterials() {
    if (!_cacheBuilt) BuildCache();
    return _cachedMaterials;
}

void ShaderFlash::ResetMaterials() {
    BuildCache();
    for (const auto& material : _cachedMaterials) material->SetFloat(ShaderEffectProperties::ColorInterpolation(), 0.0f);
}

void ShaderFlash::Flash(Engine::Color color) {
    // Comes first so that the old sequence does not go on writing the same blend value as the new
    // one.
    _tweenSequence.Kill();
    const int blend = ShaderEffectProperties::ColorInterpolation();
    for (const auto& material : CachedMaterials()) {
        material->SetColor(ShaderEffectProperties::ColorToInterpolate(), color);
        material->SetFloat(blend, 0.0f);
    }
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    for (const auto& material : _cachedMaterials) {
        // Both lambdas hold a share in the material, so it stays alive for the tween even if the
        // cache is rebuilt meanwhile.
        std::shared_ptr<Engine::Material> held = material;
        sequence.Join(Engine::Tweens::To([held, blend] { return held->GetFloat(blend); },
                                         [held, blend](float value) { held->SetFloat(blend, value); }, FlashTop, 0.0f)
                          .SetEase(Engine::Ease::InSine));
    }
    sequence.AppendInterval(0.1f);
    // Joined where the interval starts: the fall begins with the jump.
    for (const auto& material : _cachedMaterials) {
        std::shared_ptr<Engine::Material> held = material;
        // The ease starts slowly: falling from 0.9, the blend is still about 0.64 after 0.1 s,
        // half of the fade, and reaches 0 at 0.2 s.
        sequence.Join(Engine::Tweens::To([held, blend] { return held->GetFloat(blend); },
                                         [held, blend](float value) { held->SetFloat(blend, value); }, 0.0f,
                                         FadeDuration)
                          .SetEase(Engine::Ease::InSine));
    }
    // The callback can run after the component is gone, so it keeps a Ref and checks it instead of
    // capturing this.
    Engine::Ref<ShaderFlash> self(this);
    sequence.OnKill([self] {
        if (ShaderFlash* live = self.Get()) live->ResetMaterials();
    });
    sequence.SetTarget(GetGameObject());
    _tweenSequence = sequence;
}

void ShaderFlash::OnDisable() {
    for (const auto& material : CachedMaterials()) material->SetFloat(ShaderEffectProperties::ColorInterpolation(), 0.0f);
}

}  // namespace Tundralis::Gameplay
