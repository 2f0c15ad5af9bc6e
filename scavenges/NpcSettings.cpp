/*
 * Fills an NPC's display data from its authored fields, with None as the fallback for the type.
 */
#include "scavenges/NpcSettings.h"

#include "platform/core/FieldReader.h"
#include "tasks/core/EnumFields.h"

namespace Tundralis {

void NpcSettings::ReadFields(Engine::FieldReader& fields) {
    _name = fields.String("_name");
    _portrait = fields.String("_portrait");
    _simpleIcon = fields.String("_simpleIcon");
    _npcType = Gameplay::Tasks::EnumFields::Read(fields, "_npcType", Tundralis::NpcType::None);
}

}  // namespace Tundralis
