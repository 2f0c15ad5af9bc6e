#pragma once

#include "combat/spawn/SimpleObjectsSpawnResolver.h"
#include "upgrades/StateChangeableObject.h"

namespace Tundralis::EntitiesSpawnSystem {

// Places pooled state-changeable objects (loot caches and the like) on their
// point and sets them up with their settings: the current expedition chunk's
// override first, else the local settings. An object without settings is
// logged and goes back to its pool, its point free again.
class StateChangeableObjectsSpawnResolver : public SimpleObjectsSpawnResolver<StateChangableObjectEntity> {
public:
    static inline const char* const NoSettingsMessage =
        "There are no settings in StatefullObjectsSettings scriptable for upgradable of type ";

    using SimpleObjectsSpawnResolver::SimpleObjectsSpawnResolver;

protected:
    bool OnSpawn(StateChangableObjectEntity& object, EntitySpawnPoint& point) override;
    void OnRelease(StateChangableObjectEntity&) override {}

private:
    const StateChangeableObjectSettings* SettingsFor(UpgradableObjectId id) const;
};

}  // namespace Tundralis::EntitiesSpawnSystem
