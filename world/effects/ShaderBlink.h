#pragma once

#include "platform/core/ClassBase.h"

#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/tween/Sequence.h"

namespace Engine {
class Material;
class Renderer;
class SpriteRenderer;
}  // namespace Engine

namespace Tundralis::Gameplay {

// Pulses an object's materials (and listed sprites) toward white a number of times.
class ShaderBlink : public Engine::Component {
public:
    ENGINE_CLASS(ShaderBlink, Engine::Component)
    static constexpr float PulseDuration = 0.3f;
    static constexpr float PulseTop = 0.8f;

    // Once per material each time its pulse ends.
    Engine::Event<> BlinkEnded;

    // cyclesCount half-pulses of 0.3 s; a running blink is killed first.
    void Blink(int cyclesCount);
    bool IsBlinking() const { return _tweenSequence.IsActive(); }
    // The renderers' own material instances, made when the component wakes
    // (or is set up), so the first blink copies nothing.
    const std::vector<std::shared_ptr<Engine::Material>>& CachedMaterials();

    // For scenes built in code.
    void Setup(const std::vector<Engine::Renderer*>& renderers,
               const std::vector<Engine::SpriteRenderer*>& coloredSprites = {});
    void ReadFields(Engine::FieldReader& fields) override;

protected:
    void Awake() override;
    void OnDestroy() override { _tweenSequence.Kill(); }

private:
    void BuildCache();
    void ResetMaterials();

    std::vector<Engine::Ref<Engine::Renderer>> _renderers;
    std::vector<Engine::Ref<Engine::SpriteRenderer>> _coloredSpriteRenderers;
    std::vector<std::shared_ptr<Engine::Material>> _cachedMaterials;
    bool _cacheBuilt = false;
    Engine::Sequence _tweenSequence;
};

}  // namespace Tundralis::Gameplay
