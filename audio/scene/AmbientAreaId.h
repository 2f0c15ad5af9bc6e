#pragma once

#include "platform/assets/AssetHandle.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"

namespace KorvaneAudio {

class TriggerType;

// Tags an ambient area's trigger collider with its area type.
class AmbientAreaId : public Engine::Component {
public:
    ENGINE_CLASS(AmbientAreaId, Component)
    void ReadFields(Engine::FieldReader& fields) override;
    TriggerType* AmbientAreaType = nullptr;

private:
    Engine::AssetHandle _typeHandle;
};

}  // namespace KorvaneAudio
