/*
 * Loads the two kinds of settings a slot can apply: a mesh looked up by name, or a template with
 * its local offsets.
 */
#include "upgrades/ProgressableComponentSettings.h"

#include "platform/core/FieldReader.h"
#include "platform/render/Mesh.h"

namespace Tundralis {

void ProgressableComponentMeshBasedSettings::ReadFields(Engine::FieldReader& fields) {
    ScriptableObject::ReadFields(fields);
    const std::string name = fields.String("mesh");
    _mesh = name.empty() ? nullptr : Engine::Mesh::Named(name);
}

void ProgressableComponentTemplateBasedSettings::ReadFields(Engine::FieldReader& fields) {
    ScriptableObject::ReadFields(fields);
    // The template is optional; when it is null, ProgressableComponentSlot just clears its parent.
    _template = fields.Has("_template") ? fields.TemplateRef("_template") : nullptr;
    _localPositionOffset = fields.Vec3("_localPositionOffset");
    _localRotationOffset = fields.Rotation("_localRotationOffset");
}

}  // namespace Tundralis
