#pragma once

#include <cstdint>

#include "framework/SerializableGuid.h"
#include "items/ItemId.h"

namespace Tundralis::Gameplay::Expeditions {

// The reserved cargo as the story tasks count it (ExpeditionsCargoModel implements it).
class IExpeditionsCargo {
public:
    virtual ~IExpeditionsCargo() = default;
    // 0 when nothing of the item is reserved for that segment.
    virtual std::int32_t GetCountOfReservedDataForExpedition(const SerializableGuid& expedition,
                                                             const SerializableGuid& segment, ItemId item) const = 0;
};

}  // namespace Tundralis::Gameplay::Expeditions
