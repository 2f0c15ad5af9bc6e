#pragma once

#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "framework/IJsonSerializable.h"
#include "platform/core/ClassBase.h"

namespace Tundralis::Gameplay {

// The saved world state of one adventure chunk. The base holds nothing; the
// chunk's own kind adds its members and is written with its "$type".
class ChunkStateData : public Brask::IJsonSerializable {
public:
    ENGINE_CLASS(ChunkStateData, Brask::IJsonSerializable)
    ~ChunkStateData() override = default;

    void WriteJson(nlohmann::ordered_json& writer, const Brask::JsonSerializer& serializer) const override;
    void ReadJson(const nlohmann::ordered_json& reader, const Brask::JsonSerializer& serializer) override;
};

// A chunk component whose state goes into the segment record.
class IChunkSavable {
public:
    virtual ~IChunkSavable() = default;
    virtual std::unique_ptr<ChunkStateData> GetData() const = 0;
    virtual void SetData(const ChunkStateData& data) = 0;
};

}  // namespace Tundralis::Gameplay
