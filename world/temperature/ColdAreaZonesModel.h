#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "player/IColdAreaZones.h"
#include "spine/models/ModelBase.h"

namespace Tundralis::Gameplay {

class Character;
class ColdAreaZone;
class ICompanion;

// The registered cold areas of the map and the one the player walks through,
// for which the dog waits and outside of which it is teleported.
class ColdAreaZonesModel : public ModelBase, public IColdAreaZones {
public:
    static constexpr int MaxPositionCalculationAttempts = 12;
    static constexpr float OutsideZonePadding = 0.5f;

    // The character may be absent (a scene without an avatar).
    explicit ColdAreaZonesModel(Character* character);

    Engine::Event<> OnColdZoneEntered;
    Engine::Event<> OnColdZoneExited;

    void RegisterColdZone(ColdAreaZone& zone);
    void UnregisterColdZone(ColdAreaZone& zone);
    void EnterColdZone(ColdAreaZone& zone);
    void ExitColdZone();

    bool IsInColdZone() const override { return _isInColdZone; }
    ColdAreaZone* CurrentZone() const { return _currentZone.Get(); }
    bool IsPointInAnyColdZone(const glm::vec3& point) const;

    // Only while IsInColdZone; the player's position when there is no zone.
    glm::vec3 GetTeleportPositionOutsideColdZoneForCompanion(const ICompanion& companion) const;
    glm::vec3 GetRandomTeleportPositionAroundPlayer(const ICompanion& companion) const;

private:
    glm::vec3 PlayerPosition() const;

    Engine::Ref<Character> _character;
    std::vector<Engine::Ref<ColdAreaZone>> _coldZones;
    bool _isInColdZone = false;
    Engine::Ref<ColdAreaZone> _currentZone;
};

}  // namespace Tundralis::Gameplay
