#include "combat/population/RegisterPopulationTypes.h"

#include <memory>

#include "combat/enemies/WolfPackMember.h"
#include "combat/population/CombatDummy.h"
#include "combat/population/CombatDummyDamagablePart.h"
#include "combat/population/DefenseObject.h"
#include "combat/population/DefenseObjectsSettings.h"
#include "combat/population/EnemiesAreasModel.h"
#include "combat/population/EnemiesWithOverridesAreaBehavior.h"
#include "combat/population/EnemyArea.h"
#include "combat/population/ObjectDefenseModel.h"
#include "combat/population/WolfPackAreaBehavior.h"
#include "combat/spawn/EntitiesSpawnModel.h"
#include "platform/core/TypeRegistry.h"
#include "spine/gameplay/GameplayModelRow.h"
#include "spine/gameplay/GameplayRowsState.h"

namespace Tundralis {

void RegisterPopulationTypes(Engine::TypeRegistry& types) {
    using namespace Gameplay::Enemies;
    types.Register<CombatDummy, ICombatTarget>("Tundralis.Gameplay.Enemies.CombatDummy");
    types.Register<CombatDummyHeadDamagable, IDamageablePart>("Tundralis.Gameplay.Enemies.CombatDummyHeadDamagable");
    types.Register<CombatDummyMainDamagable, IDamageablePart>("Tundralis.Gameplay.Enemies.CombatDummyMainDamagable");
    types.Register<WolfPackMember>("Tundralis.Gameplay.Enemies.WolfPackMember");
    types.Register<Areas::EnemyArea, Gameplay::IEnemyArea>("Tundralis.Gameplay.Enemies.Areas.EnemyArea");
    types.Register<Areas::EnemiesWithOverridesAreaBehavior, Areas::IEnemyAreaBehavior>(
        "Tundralis.Gameplay.Enemies.Areas.EnemiesWithOverridesAreaBehavior");
    types.Register<Areas::WolfPackAreaBehavior, Areas::IEnemyAreaBehavior>(
        "Tundralis.Gameplay.Enemies.Areas.WolfPackAreaBehavior");
    types.Register<Gameplay::DefenseObject>("Tundralis.Gameplay.DefenseObject");
    types.Register<DefenseObjectsSettings>("Tundralis.DefenseObjectsSettings");

    // Row 33: the areas of the scene, and those chunks register.
    RegisterGameplayModelRow("EnemiesAreasModel", [](GameplayRowsState& state) {
        return GameplayModelRow::Made::Of(std::make_unique<Areas::EnemiesAreasModel>(
            static_cast<IModelsHolder&>(state), state.Get<EntitiesSpawnSystem::EntitiesSpawnModel>(true)));
    });
    RegisterGameplayModelRow("ObjectDefenseModel", [](GameplayRowsState&) {
        return GameplayModelRow::Made::Of(std::make_unique<Gameplay::ObjectDefenseModel>());
    });
}

}  // namespace Tundralis
