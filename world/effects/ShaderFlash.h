#pragma once

#include "platform/core/ClassBase.h"

#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/tween/Sequence.h"
#include "player/IShaderFlash.h"

namespace Engine {
class Material;
class Renderer;
}  // namespace Engine

namespace Tundralis::Gameplay {

// Hit feedback: the materials jump to 0.9 of a colour and fade out over 0.2 s.
class ShaderFlash : public Engine::Component, public IShaderFlash {
public:
    ENGINE_CLASS(ShaderFlash, Engine::Component)
    static constexpr float FlashTop = 0.9f;
    static constexpr float FadeDuration = 0.2f;
    // The shader keyword of the colour blend.
    static constexpr const char* KW_Interp = "_USE_COLOR_INTERPOLATION";

    void Flash(Engine::Color color) override;
    bool IsFlashing() const { return _tweenSequence.IsActive(); }
    // Appends a material (ignored when empty), prepared for the blend.
    void AddMaterialToCache(const std::shared_ptr<Engine::Material>& material);
    const std::vector<std::shared_ptr<Engine::Material>>& CachedMaterials();

    // Switches the blend keyword on where the shader has it.
    static void EnsureInterpKeyword(Engine::Material* material);

    void Setup(const std::vector<Engine::Renderer*>& renderers);
    void ReadFields(Engine::FieldReader& fields) override;

protected:
    // The renderers' own copies are made here, not on the first hit.
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override { _tweenSequence.Kill(); }

private:
    void BuildCache();
    void ResetMaterials();

    std::vector<Engine::Ref<Engine::Renderer>> _renderers;
    std::vector<std::shared_ptr<Engine::Material>> _cachedMaterials;
    bool _cacheBuilt = false;
    Engine::Sequence _tweenSequence;
};

}  // namespace Tundralis::Gameplay
