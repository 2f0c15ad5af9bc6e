#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/ClassBase.h"
#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Engine {
class Material;
class MeshRenderer;
}  // namespace Engine

namespace Tundralis::Gameplay {

class RendererMarker;

// One material slot of one renderer.
struct MeshRendererMat {
    Engine::MeshRenderer* Rend = nullptr;
    int MatIdx = 0;
    friend bool operator==(const MeshRendererMat&, const MeshRendererMat&) = default;
};

struct MeshRendererMatHash {
    size_t operator()(const MeshRendererMat& key) const {
        return std::hash<const void*>()(key.Rend) ^ (std::hash<int>()(key.MatIdx) << 1);
    }
};

// A fake point light on the renderers of a marker: their shared materials
// are swapped for copies carrying the light ("_LightPosition", "_LightColor",
// "_LightStrength", "_LightRange"), and back when the light goes off; the
// originals get a strength of -1 (no light).
class CustomLightRenderMarker : public Engine::Component {
public:
    ENGINE_CLASS(CustomLightRenderMarker, Engine::Component)

    void SetLight(bool on);
    RendererMarker* GetMarker();
    bool LightOn() const { return _lightOn; }
    const std::vector<std::shared_ptr<Engine::Material>>& OriginalMaterials() const { return _originalMaterials; }
    const std::vector<std::shared_ptr<Engine::Material>>& UpdatedMaterials() const { return _updatedMaterials; }

    // Authoring and tests.
    void SetLightValues(const glm::vec3& position, const Engine::Color& color, float range, float strength) {
        _lightPosition = position;
        _lightColor = color;
        _lightRange = range;
        _lightStrength = strength;
    }
    void SetDynamic(bool dynamic) { _dynamic = dynamic; }

    void ReadFields(Engine::FieldReader& fields) override;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void BuildMaterials();
    void WriteLight(Engine::Material& material) const;

    Engine::Ref<RendererMarker> _marker;
    glm::vec3 _lightPosition{0.0f};
    Engine::Color _lightColor = Engine::Color::White();
    float _lightRange = 1.0f;
    float _lightStrength = 1.0f;
    bool _dynamic = false;
    std::unordered_map<MeshRendererMat, size_t, MeshRendererMatHash> Materials;
    std::vector<std::shared_ptr<Engine::Material>> _originalMaterials;
    std::vector<std::shared_ptr<Engine::Material>> _updatedMaterials;
    bool _lightOn = false;
    bool _initialised = false;
};

}  // namespace Tundralis::Gameplay
