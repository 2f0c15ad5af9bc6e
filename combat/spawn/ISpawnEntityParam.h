#pragma once

namespace Tundralis {
class IModelsHolder;
}

namespace Tundralis::EntitiesSpawnSystem {

class ISpawnableEntity;

// A spawn parameter class: it restricts the points a request may use.
class ISpawnEntityParam {
public:
    virtual ~ISpawnEntityParam() = default;
};

// A spawn parameter that also acts on the spawned entity; made without
// arguments for each spawn that names it.
class IEntityBehaviourParam {
public:
    virtual ~IEntityBehaviourParam() = default;
    virtual void ResolveParam(ISpawnableEntity& entity, IModelsHolder& models) = 0;
};

}  // namespace Tundralis::EntitiesSpawnSystem
