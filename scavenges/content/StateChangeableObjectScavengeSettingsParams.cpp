/*
 * Reads the type, subtype and spawn params that SpawnDiggableLootCaches later passes unchanged to
 * the spawn model for each cache.
 */
#include "scavenges/content/StateChangeableObjectScavengeSettingsParams.h"

#include "platform/core/FieldReader.h"

namespace Tundralis {

void StateChangeableObjectScavengeSettingsParams::ReadFields(const Engine::FieldReader& fields) {
    _stateChangeableObjectType = fields.String("_stateChangeableObjectType");
    _stateChangeableObjectSubType = fields.String("_stateChangeableObjectSubType");
    _spawnParams = fields.Strings("_spawnParams");
}

}  // namespace Tundralis
