#pragma once

#include <cstdint>

#include <nlohmann/json_fwd.hpp>

#include "framework/IJsonSerializable.h"
#include "framework/SerializableGuid.h"
#include "platform/core/ClassBase.h"

namespace Tundralis::Gameplay {

// The saved progress of one chunk goal. Handler-specific records derive from
// it and are written with their "$type"; a plain record carries none.
class ChunkGoalHandlerData : public Brask::IJsonSerializable {
public:
    ENGINE_CLASS(ChunkGoalHandlerData, Brask::IJsonSerializable)
    ChunkGoalHandlerData() = default;
    ChunkGoalHandlerData(SerializableGuid id, std::int32_t value) : goalID(std::move(id)), currentValue(value) {}
    ~ChunkGoalHandlerData() override = default;

    SerializableGuid goalID;
    std::int32_t currentValue = 0;

    void WriteJson(nlohmann::ordered_json& writer, const Brask::JsonSerializer& serializer) const override;
    void ReadJson(const nlohmann::ordered_json& reader, const Brask::JsonSerializer& serializer) override;
};

}  // namespace Tundralis::Gameplay
