#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "items/GatheringToolType.h"
#include "items/catalogue/EquipmentSettings.h"
#include "items/catalogue/ModelAssets.h"
#include "platform/core/ClassBase.h"

namespace Tundralis {

// A skin of a gathering tool: the kind it dresses, its mesh and material,
// and where the tool sits while carried on the back.
class ToolSkinSettings : public EquipmentSettings {
public:
    ENGINE_CLASS(ToolSkinSettings, EquipmentSettings)
    void ReadFields(const Engine::FieldReader& fields) override;

    GatheringToolType ToolType() const { return _toolType; }
    const ModelAssets& Assets() const { return _assets; }
    glm::vec3 CompactPositionOffset() const { return _position; }
    glm::quat CompactRotationOffset() const { return _rotation; }
    glm::vec3 CompactScaleOffset() const { return _scale; }

    void SetToolType(GatheringToolType type) { _toolType = type; }
    void SetAssets(ModelAssets assets) { _assets = std::move(assets); }

private:
    GatheringToolType _toolType = GatheringToolType::Undefined;
    ModelAssets _assets;
    glm::vec3 _position{0.0f};
    glm::quat _rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 _scale{1.0f};
};

}  // namespace Tundralis
