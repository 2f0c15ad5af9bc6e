/*
 * Registers the component classes of the avatar's world with the type registry, one Register call
 * per class. Each call pairs a C++ type with a full dotted name, so the template argument and the
 * text have to be changed together.
 */
#include "player/world/RegisterWorldObjects.h"

#include "platform/core/TypeRegistry.h"
#include "player/character/Flare.h"
#include "player/character/FlareView.h"
#include "player/world/Collectable.h"
#include "player/world/CollectableObject.h"
#include "player/world/CollectableObjectSpawnPoint.h"
#include "player/world/Door.h"
#include "player/world/DoorAnimationUpdateSwing.h"
#include "player/world/InteractableLockDestructible.h"
#include "player/world/InteractableLockTask.h"
#include "player/world/Ladder.h"
#include "player/world/LadderPoint.h"
#include "player/world/LadderTransitionCharacterAnimation.h"
#include "player/world/LadderTransitionScreenFade.h"
#include "player/world/LockableArea.h"
#include "player/world/LookAtObject.h"
#include "player/world/SimpleNavmeshUpdater.h"
#include "player/world/SpawnableCollectable.h"

namespace Tundralis {

using namespace Gameplay;

// The names are plain text that the compiler does not compare with the classes, so a misspelt one
// still builds. In each row the name is the namespace, written with dots, followed by the class
// name. A new class needs its include above as well as a row here.
void RegisterWorldObjects(Engine::TypeRegistry& types) {
    types.Register<Flare>("Tundralis.Gameplay.Flare");
    types.Register<FlareView>("Tundralis.Gameplay.FlareView");
    types.Register<CollectableObject>("Tundralis.Gameplay.CollectableObject");
    types.Register<CollectableObjectSpawnPoint>("Tundralis.Gameplay.CollectableObjectSpawnPoint");
    types.Register<Collectable>("Tundralis.Gameplay.Collectable");
    // The one row that lists interfaces beside the class: both spawn system interfaces are passed
    // to Register as extra template arguments. The other rows pass the class alone.
    types.Register<SpawnableCollectable, EntitiesSpawnSystem::ISimpleObjectSpawnable, EntitiesSpawnSystem::ISpawnableEntity>(
        "Tundralis.Gameplay.SpawnableCollectable");
    types.Register<Door>("Tundralis.Gameplay.Door");
    types.Register<DoorAnimationUpdateSwing>("Tundralis.Gameplay.DoorAnimationUpdateSwing");
    types.Register<InteractableLockDestructible>("Tundralis.Gameplay.InteractableLockDestructible");
    types.Register<InteractableLockTask>("Tundralis.Gameplay.InteractableLockTask");
    types.Register<Ladder>("Tundralis.Gameplay.Ladder");
    types.Register<LadderPoint>("Tundralis.Gameplay.LadderPoint");
    types.Register<LadderTransitionCharacterAnimation>("Tundralis.Gameplay.LadderTransitionCharacterAnimation");
    types.Register<LadderTransitionScreenFade>("Tundralis.Gameplay.LadderTransitionScreenFade");
    types.Register<LockableArea>("Tundralis.Gameplay.LockableArea");
    types.Register<LookAtObject>("Tundralis.Gameplay.LookAtObject");
    types.Register<SimpleNavmeshUpdater>("Tundralis.Gameplay.SimpleNavmeshUpdater");
}

}  // namespace Tundralis
