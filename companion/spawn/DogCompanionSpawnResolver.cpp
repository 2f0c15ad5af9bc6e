/*
 * Connects a freshly spawned dog to the models of the running state. ResolveSpawn registers it for
 * skins and friendship, makes sure its initial skin item exists, adds it to the scene's snow and
 * fills the data containers its states read. Each model is optional: a step whose model is missing
 * is skipped, or leaves a null pointer in the container. The dog and the snow controller are
 * remembered so that Dispose can undo the snow registration. The companion must have been through
 * Init first, or no container is found.
 */
#include "companion/spawn/DogCompanionSpawnResolver.h"

#include "combat/player/CharacterCombatModel.h"
#include "combat/population/EnemiesCombatModel.h"
#include "companion/Companion.h"
#include "companion/friendship/FriendshipModel.h"
#include "companion/skins/SkinsModel.h"
#include "companion/spawn/CompanionStateData.h"
#include "companion/states/AttackStateDataContainer.h"
#include "companion/states/DiggingLootStateDataContainer.h"
#include "companion/states/FollowingCharacterStateDataContainer.h"
#include "companion/states/ForceUnstuckStateDataContainer.h"
#include "items/ItemId.h"
#include "items/inventory/EquipmentManager.h"
#include "items/inventory/InventoryModel.h"
#include "player/character/CharacterMovementModel.h"
#include "player/character/InputModel.h"
#include "spine/gameplay/GameplaySceneContext.h"
#include "spine/models/FindModel.h"
#include "spine/scenes/ScenesModel.h"
#include "world/effects/VisualEffectsModel.h"
#include "world/snow/DestructibleManyMeshController.h"
#include "world/snow/MeshDestroyer.h"
#include "world/temperature/ColdAreaZonesModel.h"

namespace Tundralis::Gameplay::Companion {

namespace {

// Null when any link is missing: the scenes model, an active gameplay context, or a snow component
// named by it.
DestructibleManyMeshController* SceneSnow(IModelsHolder& models) {
    auto* scenes = FindModel<ScenesModel>(models);
    auto* context = scenes != nullptr ? scenes->TryGetActiveSceneContext<GameplaySceneContext>(true) : nullptr;
    Engine::Component* named = context != nullptr ? context->SceneSnow() : nullptr;
    if (named == nullptr) return nullptr;
    // The context may name the controller itself or another component on the same object; the
    // second case is resolved through GetComponent.
    if (auto* snow = dynamic_cast<DestructibleManyMeshController*>(named)) return snow;
    return named->GetComponent<DestructibleManyMeshController>();
}

}  // namespace

void DogCompanionSpawnResolver::ResolveSpawn(Companion& companionInstance, IModelsHolder& models) {
    // One resolver remembers one dog: a second call would replace the reference that Dispose
    // relies on.
    _companionInstance = &companionInstance;
    // The skins model is made before the dog: it learns of a later dog here.
    if (auto* skins = FindModel<SkinsModel>(models)) skins->RegisterSkinable(companionInstance);
    // While the state is still making its models there is no friendship model
    // yet: it then finds the dog through the registry when it is made.
    if (auto* friendship = FindModel<FriendshipModel>(models)) {
        friendship->RegisterFriendshipableObject(companionInstance);
        // The dog is given its current level right away, so it does not have to wait for the next
        // level change to learn it.
        companionInstance.UpdateFriendshipLevel(friendship->GetCurrentLevel(FriendshipableObjectId::DogCompanion));
    }
    GiveInitialSkin(models);
    _snowController = SceneSnow(models);
    // Both sides are optional: a scene may have no snow controller, and a companion may have no
    // snow destroyer. Dispose repeats these checks.
    if (_snowController && companionInstance.SnowDestroyer() != nullptr)
        _snowController->RegisterDestroyer(companionInstance.SnowDestroyer());
    FillStateContainers(companionInstance, models);
}

// Gives the player the breed skin as an inventory item, at most once. The check is on ownership,
// so running this again for a later dog adds nothing when the item is already there.
void DogCompanionSpawnResolver::GiveInitialSkin(IModelsHolder& models) {
    auto* inventory = FindModel<InventoryModel>(models);
    // The inventory exposes its manager through another type, so the cast can fail; then no skin
    // is given.
    auto* equipment = inventory != nullptr ? dynamic_cast<EquipmentManager*>(inventory->EquipmentManager()) : nullptr;
    if (equipment == nullptr) return;
    // Owned already, equipped or not: no second one.
    if (!equipment->GetAllEquipmentWithId(ItemId::CompanionDogSkin_BelgianMalinois).empty()) return;
    equipment->CreateNewEquipment(SkinSource, ItemId::CompanionDogSkin_BelgianMalinois, true);
}

void DogCompanionSpawnResolver::FillStateContainers(Companion& companion, IModelsHolder& models) {
    // Looked up once because two containers, following and unstuck, share it.
    auto* coldZones = FindModel<ColdAreaZonesModel>(models);
    // A container is null when none of the dog's states uses it, so each is checked separately and
    // a dog without, say, an attack state still gets the others filled.
    if (auto* following = FindStateData<FollowingCharacterStateDataContainer>(companion)) {
        following->InputModel = FindModel<InputModel>(models);
        following->CharacterMovementModel = FindModel<CharacterMovementModel>(models);
        following->ColdAreaZonesModel = coldZones;
    }
    if (auto* unstuck = FindStateData<ForceUnstuckStateDataContainer>(companion)) unstuck->ColdAreaZonesModel = coldZones;
    if (auto* attack = FindStateData<AttackStateDataContainer>(companion)) {
        // A model that is not found is stored as null, so these pointers are not guaranteed to be
        // set.
        attack->EnemiesCombatModel = FindModel<Enemies::EnemiesCombatModel>(models);
        attack->CharacterCombatModel = FindModel<CharacterCombatModel>(models);
    }
    if (auto* digging = FindStateData<DiggingLootStateDataContainer>(companion))
        digging->VisualsEffectsModel = FindModel<VisualEffectsModel>(models);
}

void DogCompanionSpawnResolver::Dispose() {
    // The dog or the snow may have been destroyed before this runs, so both references are tested
    // before use.
    if (_snowController && _companionInstance && _companionInstance->SnowDestroyer() != nullptr)
        _snowController->DeregisterDestroyer(_companionInstance->SnowDestroyer());
    // Clearing both references turns a second Dispose into a no-op, which matters because the
    // spawn model may call it twice.
    _snowController = nullptr;
    _companionInstance = nullptr;
}

}  // namespace Tundralis::Gameplay::Companion
