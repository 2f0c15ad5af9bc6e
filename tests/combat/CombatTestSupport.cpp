/*
 * Makes the test creatures, resolver and spawn parameters known to the global type registry under
 * "Tests." names.
 */
#include "tests/combat/CombatTestSupport.h"

#include <tuple>

#include "combat/RegisterCombatTypes.h"
#include "combat/spawn/ISpawnEntityParam.h"
#include "platform/core/TypeRegistry.h"

namespace CombatTests {

void RegisterSpawnTestTypes() {
    Engine::TypeRegistry& types = Engine::TypeRegistry::Global();
    Tundralis::RegisterCombatTypes(types);
    // The first name stands for the whole group, so a repeated call stops here.
    if (types.Contains("Tests.Creature")) return;
    types.Register<TestCreature, ISpawnableEntity>("Tests.Creature");
    types.Register<TestWolfCreature, ISpawnableEntity>("Tests.WolfCreature");
    types.Register<NotSpawnable>("Tests.NotSpawnable");
    types.Register<RecordingResolver, IEntitySpawnResolver>("Tests.RecordingResolver");
    // Lets the registry build a resolver from a models holder; the type_identity carries only the
    // argument list, no value.
    types.RegisterConstructor<RecordingResolver, IEntitySpawnResolver>(
        std::type_identity<std::tuple<Tundralis::IModelsHolder*>>{});
    types.Register<WanderingParam, ISpawnEntityParam>("Tests.WanderingEnemy");
    types.Register<SittingParam, ISpawnEntityParam>("Tests.SittingEnemy");
    types.Register<MarkingParam, ISpawnEntityParam, IEntityBehaviourParam>("Tests.Marking");
}

}  // namespace CombatTests
