/*
 * Pulses renderers' materials and sprites' colours together in one tween sequence. Each Blink ends
 * the previous sequence, gathers the materials afresh, joins one tween per material and per live
 * sprite, and stores the sequence so that the next call can end it. The kill handler then sets the
 * materials' blend back to 0.
 */
#include "world/effects/ShaderBlink.h"

#include "platform/core/FieldReader.h"
#include "platform/render/Material.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"
#include "world/effects/ShaderEffectProperties.h"

namespace Tundralis::Gameplay {

void ShaderBlink::Setup(const std::vector<Engine::Renderer*>& renderers,
                        const std::vector<Engine::SpriteRenderer*>& coloredSprites) {
    _renderers.assign(renderers.begin(), renderers.end());
    _coloredSpriteRenderers.assign(coloredSprites.begin(), coloredSprites.end());
    BuildCache();
}

void ShaderBlink::Awake() {
    // Setup may have built the cache already, in which case it is kept.
    if (!_cacheBuilt) BuildCache();
}

void ShaderBlink::ReadFields(Engine::FieldReader& fields) {
    Component::ReadFields(fields);
    fields.References("_renderers", _renderers);
    fields.References("_coloredSpriteRenderers", _coloredSpriteRenderers);
}

void ShaderBlink::BuildCache() {
    _cachedMaterials.clear();
    for (const auto& entry : _renderers)
        if (Engine::Renderer* renderer = entry.Get())
            for (const auto& material : renderer->GetMaterials())
                if (material) _cachedMaterials.push_back(material);
    _cacheBuilt = true;
}

const std::vector<std::shared_ptr<Engine::Material>>& ShaderBlink::CachedMaterials() {
    if (!_cacheBuilt) BuildCache();
    return _cachedMaterials;
}

void ShaderBlink::ResetMaterials() {
    if (!_cacheBuilt) return;
    // Gathered again before the reset, so the blend is cleared on the materials the renderers have
    // now, which may differ from those the blink began with.
    BuildCache();
    for (const auto& material : _cachedMaterials) material->SetFloat(ShaderEffectProperties::ColorInterpolation(), 0.0f);
}

void ShaderBlink::Blink(int cyclesCount) {
    // Ended before anything new is set up: two sequences would drive the same blend value, and a
    // late reset from the old one would cut into the new pulse.
    _tweenSequence.Kill();
    // The renderers' materials as they are now (a skin may have replaced
    // them); copies made earlier are reused, so this allocates nothing.
    BuildCache();
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    const int blend = ShaderEffectProperties::ColorInterpolation();
    for (const auto& material : _cachedMaterials) {
        material->SetColor(ShaderEffectProperties::ColorToInterpolate(), Engine::Color(1, 1, 1, 1));
        // The tween's getter reads this value, so each pulse starts from no blend.
        material->SetFloat(blend, 0.0f);
        // The tween's lambdas share ownership, so the material outlives a cache rebuild while they
        // still use it.
        std::shared_ptr<Engine::Material> held = material;
        Engine::Ref<ShaderBlink> self(this);
        sequence.Join(Engine::Tweens::To([held, blend] { return held->GetFloat(blend); },
                                         [held, blend](float value) { held->SetFloat(blend, value); }, PulseTop,
                                         PulseDuration)
                          .SetEase(Engine::Ease::OutQuad)
                          .SetLoops(cyclesCount, Engine::LoopType::Yoyo)
                          .OnComplete([self] {
                              // Raised by each material's own tween, so a listener hears it once
                              // per material: twice for two, and not at all when there are just
                              // sprites.
                              if (ShaderBlink* live = self.Get()) live->BlinkEnded.Raise();
                          }));
    }
    for (const auto& entry : _coloredSpriteRenderers) {
        Engine::Ref<Engine::SpriteRenderer> sprite = entry;
        if (!sprite) continue;
        // The sprite can go away while the tween runs, so both lambdas test it on each call; the
        // getter then answers white, the colour the tween heads for.
        sequence.Join(Engine::Tweens::To([sprite] { return sprite ? sprite->GetColor() : Engine::Color::White(); },
                                         [sprite](const Engine::Color& value) {
                                             if (sprite) sprite->SetColor(value);
                                         },
                                         Engine::Color(1, 1, 1, 1), PulseDuration)
                          .SetEase(Engine::Ease::OutQuad)
                          .SetLoops(cyclesCount, Engine::LoopType::Yoyo));
    }
    // Held as a reference and not as a bare this, since the kill handler may run after the
    // component is gone.
    Engine::Ref<ShaderBlink> self(this);
    // Killing covers completion too (auto-kill), so one handler resets.
    sequence.OnKill([self] {
        if (ShaderBlink* live = self.Get()) live->ResetMaterials();
    });
    sequence.SetTarget(GetGameObject());
    _tweenSequence = sequence;
}

}  // namespace Tundralis::Gameplay
