/*
 * Loads the trade setup of an NPC from authored fields or takes it from code;
 * NpcResourceExchangeBehaviour reads it during an exchange.
 */
#include "scavenges/npc/ResourceExchangeExpeditionNPC.h"

#include "platform/core/FieldReader.h"
#include "platform/core/Transform.h"
#include "scavenges/npc/Cargo.h"

namespace Tundralis::Gameplay {

void ResourceExchangeExpeditionNPC::ReadFields(Engine::FieldReader& fields) {
    BaseNPC::ReadFields(fields);
    // With both flags absent the NPC counts as using a cargo and its items fly, so only NPCs that
    // differ need the fields.
    _requiresCargoObject = fields.Bool("_requiresCargoObject", true);
    fields.Reference("_npcCargo", _npcCargo);
    _awaitForRerourcesPass = fields.Bool("_awaitForRerourcesPass", true);
    fields.Reference("_npcResourceHolder", _npcResourceHolder);
}

void ResourceExchangeExpeditionNPC::SetExchange(bool requiresCargoObject, Cargo* cargo, bool awaitForResourcesPass,
                                                Engine::Transform* holder) {
    _requiresCargoObject = requiresCargoObject;
    _npcCargo = cargo;
    _awaitForRerourcesPass = awaitForResourcesPass;
    _npcResourceHolder = holder;
}

}  // namespace Tundralis::Gameplay
