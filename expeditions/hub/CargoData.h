#pragma once

#include <cstdint>

#include "framework/IJsonSerializable.h"
#include "items/ItemId.h"

namespace Tundralis::Gameplay {

// One item of a segment's cargo: how much was put in and how much of it the
// run has used. Both stay at 0 or above.
struct CargoData : public Brask::IJsonSerializable {
    CargoData() = default;
    CargoData(Tundralis::ItemId item, std::int32_t reserved) : ItemId(item), ReservedAmount(reserved) {}

    Tundralis::ItemId ItemId = Tundralis::ItemId::Undefined;
    std::int32_t ReservedAmount = 0;
    std::int32_t UsedAmount = 0;

    // What the run still carries: never below 0.
    std::int32_t Remainder() const { return ReservedAmount > UsedAmount ? ReservedAmount - UsedAmount : 0; }

    void WriteJson(nlohmann::ordered_json& writer, const Brask::JsonSerializer& serializer) const override;
    // A negative saved amount reads as 0.
    void ReadJson(const nlohmann::ordered_json& reader, const Brask::JsonSerializer& serializer) override;
};

}  // namespace Tundralis::Gameplay
