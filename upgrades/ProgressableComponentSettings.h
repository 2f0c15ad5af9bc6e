/*
 * Assets that say what a progressable slot shows: either a mesh, or a template with a position and
 * rotation offset. Both kinds share one base, so a loader can ask for the base type without
 * knowing which kind the slot needs.
 */
#pragma once

#include <memory>
#include <string>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/assets/ScriptableObject.h"
#include "platform/core/ClassBase.h"

namespace Engine {
class Mesh;
class Template;
}  // namespace Engine

namespace Tundralis {

// A visual component asset of a progressable slot, loaded on demand.
class ProgressableComponentSettings : public Engine::ScriptableObject {
public:
    ENGINE_CLASS(ProgressableComponentSettings, ScriptableObject)
};

// A mesh for a mesh slot.
class ProgressableComponentMeshBasedSettings : public ProgressableComponentSettings {
public:
    ENGINE_CLASS(ProgressableComponentMeshBasedSettings, ProgressableComponentSettings)
    void ReadFields(Engine::FieldReader& fields) override;
    const std::shared_ptr<const Engine::Mesh>& GetMesh() const { return _mesh; }
    void SetMesh(std::shared_ptr<const Engine::Mesh> mesh) { _mesh = std::move(mesh); }

private:
    // Shared ownership: the mesh stays alive while this asset or another holder keeps it.
    std::shared_ptr<const Engine::Mesh> _mesh;
};

// A template instantiated under a template slot's parent, with an offset.
class ProgressableComponentTemplateBasedSettings : public ProgressableComponentSettings {
public:
    ENGINE_CLASS(ProgressableComponentTemplateBasedSettings, ProgressableComponentSettings)
    void ReadFields(Engine::FieldReader& fields) override;
    const Engine::Template* GetTemplate() const { return _template; }
    void SetTemplate(const Engine::Template* value) { _template = value; }
    void SetOffsets(glm::vec3 position, glm::quat rotation) {
        _localPositionOffset = position;
        _localRotationOffset = rotation;
    }
    glm::vec3 LocalPositionOffset() const { return _localPositionOffset; }
    glm::quat LocalRotationOffset() const { return _localRotationOffset; }

private:
    // Not owned, unlike the mesh above: whoever sets it must keep the template alive for as long
    // as this asset refers to it.
    const Engine::Template* _template = nullptr;
    glm::vec3 _localPositionOffset{0.0f};
    // glm's constructor takes w first, so this is the identity rotation, which turns nothing.
    glm::quat _localRotationOffset{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace Tundralis
