#pragma once

namespace Tundralis::Gameplay::Companion {

// The gameplay rows of the dog's models, in their order: 48 SkinsModel,
// 49 CompanionsSpawnModel, 50 FriendshipModel, 51 CompanionsManagementModel,
// 52 CompanionDogVisualModel, 53 CompanionGoToScavengeModel,
// 54 CompanionInteractionModel, 55 DogCompanionCombatModel. Each later model
// finds the dog of an earlier spawn through the spawn model.
void RegisterCompanionRows();

}  // namespace Tundralis::Gameplay::Companion
