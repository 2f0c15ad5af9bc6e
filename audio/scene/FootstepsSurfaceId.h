#pragma once

#include "platform/assets/AssetHandle.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"

namespace KorvaneAudio {

class TriggerType;

// Tags a walkable collider with its surface.
class FootstepsSurfaceId : public Engine::Component {
public:
    ENGINE_CLASS(FootstepsSurfaceId, Component)
    void ReadFields(Engine::FieldReader& fields) override;
    TriggerType* Type = nullptr;

private:
    Engine::AssetHandle _typeHandle;

};

}  // namespace KorvaneAudio
