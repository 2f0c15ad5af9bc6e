#include "expeditions/driving/DrivingDestructible.h"

#include "expeditions/driving/DriveVehicle.h"
#include "platform/core/FieldReader.h"
#include "player/character/IHealth.h"
#include "player/destructibles/DestructibleObject.h"

namespace Tundralis::Gameplay {

void DrivingDestructible::ReadFields(Engine::FieldReader& fields) {
    Component::ReadFields(fields);
    ExclusiveToDrive = fields.Bool("ExclusiveToDrive", ExclusiveToDrive);
}

void DrivingDestructible::Interact(DriveVehicle& vehicle) {
    auto* destructible = GetComponent<DestructibleObject>();
    if (destructible == nullptr || !destructible->IsAlive()) return;
    IHealth* health = destructible->GetHealth();
    const float damage = health != nullptr ? health->Current() : 0.0f;
    const auto* drops = destructible->ApplyDamage(damage, false, true);
    static const DriveVehicle::DropList none;
    vehicle.OnDropLoot.Raise(drops != nullptr ? *drops : none, *destructible->GetTransform());
}

}  // namespace Tundralis::Gameplay
