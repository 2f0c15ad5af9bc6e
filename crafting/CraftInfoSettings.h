#pragma once

#include "crafting/WorkshopId.h"
#include "items/ItemId.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/core/ClassBase.h"

namespace Tundralis {

// A workshop and its product, as the NPC map lists them.
class CraftInfoSettings : public Engine::ScriptableObject {
public:
    ENGINE_CLASS(CraftInfoSettings, ScriptableObject)

    CraftInfoSettings() = default;
    CraftInfoSettings(Tundralis::WorkshopId id, ItemId product) : Id(id), Product(product) {}

    // `Id`, `Product`; a name or number outside its enum fails naming the field.
    void ReadFields(Engine::FieldReader& fields) override;

    Tundralis::WorkshopId Id = Tundralis::WorkshopId::None;
    ItemId Product = ItemId::Undefined;
};

}  // namespace Tundralis
