#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "platform/camera/Bounds.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Engine {
class MeshRenderer;
class Transform;
}  // namespace Engine

namespace Tundralis::Gameplay {

enum class SearchType : std::int32_t { Sphere = 0, Box = 1 };

// Collects, once on creation, the active mesh renderers of a region around
// it (a sphere by bounds centre, strictly inside; or a box that a renderer's
// bounds touch, borders included), by layer mask, plus those of an optional
// hierarchy.
class RendererMarker : public Engine::Component {
public:
    ENGINE_CLASS(RendererMarker, Engine::Component)

    const std::vector<Engine::MeshRenderer*>& Renderers();
    void SetRenderers(std::vector<Engine::MeshRenderer*> renderers) { _renderers = std::move(renderers); }
    void FindAllRenderers();
    void JoinHierarchyRenderers();
    bool ShowRadius() const { return _type == SearchType::Sphere; }
    bool ShowBox() const { return _type == SearchType::Box; }
    const Engine::Bounds& LastBox() const { return _lastBox; }

    // Authoring and tests.
    void SetSphere(const glm::vec3& offset, float radius) {
        _type = SearchType::Sphere;
        _searchOffset = offset;
        _searchRadius = radius;
    }
    void SetBox(const glm::vec3& offset, const glm::vec3& size) {
        _type = SearchType::Box;
        _searchOffset = offset;
        _searchZone = size;
    }
    void SetSearchMask(int mask) { _searchMask = mask; }

    void ReadFields(Engine::FieldReader& fields) override;

protected:
    void Awake() override { FindAllRenderers(); }

private:
    std::vector<Engine::MeshRenderer*> _renderers;
    Engine::Ref<Engine::Transform> _joinHierarchy;
    SearchType _type = SearchType::Sphere;
    int _searchMask = -1;
    glm::vec3 _searchOffset{0.0f};
    float _searchRadius = 1.0f;
    glm::vec3 _searchZone{1.0f};
    Engine::Bounds _lastBox;
    bool _hierarchyCollected = false;
    bool _drawSearchDebug = false;
};

}  // namespace Tundralis::Gameplay
