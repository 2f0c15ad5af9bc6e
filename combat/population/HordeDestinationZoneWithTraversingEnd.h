/*
 * Holds one end-of-traversal subscription for each enemy registered in the source area, and raises
 * the inherited arrival event when a watched traversal ends.
 */
#pragma once

#include <unordered_map>

#include "combat/population/HordeDestinationZoneWithReachedEvent.h"
#include "platform/core/Event.h"

namespace Tundralis::Gameplay::Enemies::Areas {

// Arriving is the end of the traversal of an enemy registered in the zone's
// source area.
class HordeDestinationZoneWithTraversingEnd : public HordeDestinationZoneWithReachedEvent {
public:
    ENGINE_CLASS(HordeDestinationZoneWithTraversingEnd, HordeDestinationZoneWithReachedEvent)
    void Init(IModelsHolder& models, EnemyArea& source) override;
    void Dispose() override;
    bool IsWatching(const Enemy& enemy) const { return _watched.contains(&enemy); }

protected:
    void OnDestroy() override { Dispose(); }

private:
    void OnRegistered(Enemy& enemy, EnemyArea& area);
    void OnUnregistered(Enemy& enemy, EnemyArea& area);
    void OnTraversingEnded(Enemy& enemy);

    Engine::Subscription _registered;
    Engine::Subscription _unregistered;
    // An entry goes when its enemy arrives or is unregistered from the source area, so IsWatching
    // is false for an enemy that has already arrived.
    std::unordered_map<const Enemy*, Engine::Subscription> _watched;
};

}  // namespace Tundralis::Gameplay::Enemies::Areas
