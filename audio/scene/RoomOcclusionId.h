#pragma once

#include <string>

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/FieldReader.h"

namespace KorvaneAudio {

// Tags a room's trigger collider: sources and the listener with equal keys
// (exact case) are in the same room.
class RoomOcclusionId : public Engine::Component {
public:
    ENGINE_CLASS(RoomOcclusionId, Component)
    void ReadFields(Engine::FieldReader& fields) override { RoomKey = fields.String("RoomKey", RoomKey); }
    std::string RoomKey = "Room_Default";
};

// Authoring help for a parent of room colliders; nothing reads it at run time.
class RoomOcclusionParent : public Engine::Component {
public:
    ENGINE_CLASS(RoomOcclusionParent, Component)
    void ReadFields(Engine::FieldReader& fields) override {
        RoomKey = fields.String("RoomKey", RoomKey);
        LayerMaskValue = fields.Int("LayerMaskValue", LayerMaskValue);
    }
    std::string RoomKey = "Room_Default";
    int LayerMaskValue = 15;
};

}  // namespace KorvaneAudio
