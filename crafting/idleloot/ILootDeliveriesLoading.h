#pragma once

namespace Tundralis {

// The loot-delivery model's step once every model of the gameplay state has
// loaded (the gameplay state calls it; the model implements it).
class ILootDeliveriesLoading {
public:
    virtual ~ILootDeliveriesLoading() = default;
    virtual void OnGameLoaded() = 0;
};

}  // namespace Tundralis
