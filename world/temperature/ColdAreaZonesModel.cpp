/*
 * Tracks the cold areas and the one the player is in, and finds companion teleport points near the
 * player but outside that area. Entering and leaving update the zone, the flag and the character
 * before the event is raised, so listeners see the new state. The registered list serves the
 * general point test; the teleport search looks at the current zone alone.
 */
#include "world/temperature/ColdAreaZonesModel.h"

#include <algorithm>

#include "platform/core/Random.h"
#include "player/character/Character.h"
#include "world/temperature/ColdAreaZone.h"
#include "world/temperature/ICompanion.h"

namespace Tundralis::Gameplay {

ColdAreaZonesModel::ColdAreaZonesModel(Character* character) : _character(character) {}

void ColdAreaZonesModel::RegisterColdZone(ColdAreaZone& zone) {
    for (const auto& known : _coldZones)
        if (known.Get() == &zone) return;
    _coldZones.emplace_back(&zone);
}

void ColdAreaZonesModel::UnregisterColdZone(ColdAreaZone& zone) {
    // This does not end a stay: the current zone and the flag remain until ExitColdZone.
    std::erase_if(_coldZones, [&zone](const Engine::Ref<ColdAreaZone>& known) { return known.Get() == &zone; });
}

void ColdAreaZonesModel::EnterColdZone(ColdAreaZone& zone) {
    // Entering a second zone without leaving the first simply replaces it and raises the event
    // again.
    _currentZone = Engine::Ref<ColdAreaZone>(&zone);
    _isInColdZone = true;
    if (Character* character = _character.Get()) character->SetIsInColdArea(true);
    OnColdZoneEntered.Raise();
}

void ColdAreaZonesModel::ExitColdZone() {
    _currentZone = Engine::Ref<ColdAreaZone>();
    _isInColdZone = false;
    if (Character* character = _character.Get()) character->SetIsInColdArea(false);
    OnColdZoneExited.Raise();
}

bool ColdAreaZonesModel::IsPointInAnyColdZone(const glm::vec3& point) const {
    for (const auto& zone : _coldZones)
        if (const ColdAreaZone* live = zone.Get(); live != nullptr && live->IsPointInsideZone(point, 0.0f)) return true;
    return false;
}

glm::vec3 ColdAreaZonesModel::PlayerPosition() const {
    const Character* character = _character.Get();
    // Without a character the world origin stands in, and teleport points are then drawn around
    // it.
    return character != nullptr ? character->GetTransform()->GetPosition() : glm::vec3(0.0f);
}

glm::vec3 ColdAreaZonesModel::GetRandomTeleportPositionAroundPlayer(const ICompanion& companion) const {
    // A uniform point of the unit disc, by rejection from its square.
    glm::vec2 onDisc;
    do {
        onDisc = {Engine::Random::Range(-1.0f, 1.0f), Engine::Random::Range(-1.0f, 1.0f)};
    } while (onDisc.x * onDisc.x + onDisc.y * onDisc.y > 1.0f);
    // A point this close to the centre has no reliable direction to normalise.
    if (onDisc.x * onDisc.x + onDisc.y * onDisc.y < 0.001f) onDisc = {1.0f, 0.0f};
    const glm::vec2 direction = glm::normalize(onDisc);
    // The disc point supplies just the angle, and the distance is drawn separately. Direction
    // (0.6, 0.8) with distance 5 offsets the player's position by (3, 0, 4), at the same height.
    const float distance = Engine::Random::Range(companion.MinTeleportDistance(), companion.TeleportRadius());
    return PlayerPosition() + glm::vec3(direction.x * distance, 0.0f, direction.y * distance);
}

glm::vec3 ColdAreaZonesModel::GetTeleportPositionOutsideColdZoneForCompanion(const ICompanion& companion) const {
    const ColdAreaZone* zone = _currentZone.Get();
    glm::vec3 point = GetRandomTeleportPositionAroundPlayer(companion);
    if (zone == nullptr) return point;
    for (int attempt = 0; attempt < MaxPositionCalculationAttempts; ++attempt) {
        if (!zone->IsPointInsideZone(point, OutsideZonePadding)) return point;
        // Replaces a rejected point; the one drawn in the last round leaves the loop untested.
        point = GetRandomTeleportPositionAroundPlayer(companion);
    }
    // That last point is accepted under a looser test, without the padding.
    if (!zone->IsPointInsideZone(point, 0.0f)) return point;
    // Last resort: the result is surely beyond the zone's horizontal border test of the
    // projection, but its distance from the player may fall outside the companion's range.
    return zone->GetClosestPointOutsideZone(point, OutsideZonePadding);
}

}  // namespace Tundralis::Gameplay
