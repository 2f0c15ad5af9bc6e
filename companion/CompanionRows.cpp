/*
 * Builds the dog's gameplay models from what the rows state can provide. RegisterCompanionRows
 * ties a name to a creator; the creator gathers its collaborators from the state and returns the
 * finished model wrapped in Made. The spawn, visual and interaction creators return an empty Made
 * when the one collaborator they insist on is absent; other lookups may come back null and are
 * passed on as they are.
 */
#include "companion/CompanionRows.h"

#include <memory>
#include <utility>

#include "combat/player/CharacterCombatModel.h"
#include "companion/combat/DogCompanionCombatModel.h"
#include "companion/config/CompanionsConfigs.h"
#include "companion/config/CompanionsSpawnConfig.h"
#include "companion/config/CompanionsSpawnData.h"
#include "companion/friendship/FriendshipModel.h"
#include "companion/management/CompanionsManagementModel.h"
#include "companion/models/CompanionDogVisualModel.h"
#include "companion/models/CompanionInteractionModel.h"
#include "companion/models/CompanionSpawnSource.h"
#include "companion/skins/SkinsModel.h"
#include "companion/skins/SkinsSettings.h"
#include "companion/spawn/CompanionsSpawnModel.h"
#include "hud/gameplay/GameplayWindow.h"
#include "hud/gameplay/IGameplayWindowViewModel.h"
#include "items/catalogue/IVisualEffects.h"
#include "items/inventory/EquipmentManager.h"
#include "items/inventory/InventoryModel.h"
#include "player/character/Character.h"
#include "player/IGatheringFeedbackViews.h"
#include "player/world/SceneStateChangableObjectsModel.h"
#include "scavenges/content/IFriendshipUpgrades.h"
#include "sdk/IGameplayWindowSource.h"
#include "spine/gameplay/GameplayModelRow.h"
#include "spine/gameplay/GameplayRowsState.h"
#include "spine/gameplay/GameplaySceneContext.h"
#include "spine/models/FindModel.h"
#include "spine/root/GameStateType.h"
#include "spine/scenes/ScenesModel.h"
#include "spine/settings/remote/CompanionsRemoteSettings.h"
#include "spine/settings/SettingsModel.h"
#include "tasks/core/IGameplaySessionTasks.h"
#include "tasks/kinds/IOffScreenTargetIndicatorsViewModel.h"
#include "upgrades/ProgressablesModel.h"
#include "world/IEnemyHealthBars.h"

namespace Tundralis::Gameplay::Companion {

namespace {

using Made = GameplayModelRow::Made;

// The avatar is the Character on the object the scene context names.
Gameplay::Character* SceneCharacter(GameplayRowsState& state) {
    auto* scenes = state.Get<ScenesModel>(true);
    auto* context = scenes != nullptr ? scenes->TryGetActiveSceneContext<GameplaySceneContext>(false) : nullptr;
    Engine::Component* named = context != nullptr ? context->Character() : nullptr;
    if (named == nullptr) return nullptr;
    // The context may name the Character itself or another component of the same object: the cast
    // covers the first case, the lookup the second. With no scenes model, context or named
    // component the result is null.
    if (auto* character = dynamic_cast<Gameplay::Character*>(named)) return character;
    return named->GetComponent<Gameplay::Character>();
}

// Row 49: made wherever the session is; the remote list falls back to a dog without task.
Made CreateCompanionsSpawnModel(GameplayRowsState& state) {
    CompanionsSpawnModel::Collaborators c;
    c.models = &state;
    c.session = state.FindOwnProvider<IGameplaySessionTasks>();
    // The session is the one thing this row insists on; the character just below may be null and
    // the model is still made.
    if (c.session == nullptr) return {};
    c.character = SceneCharacter(state);
    // The default goes in first, so the config is filled whether the settings model, the remote
    // settings or their companions section is absent. Only a section that is present replaces it.
    c.spawnConfig.SetDefault();
    if (auto* settings = state.Get<SettingsModel>(true)) {
        c.spawnData = settings->Local().CompanionsSpawnData<CompanionsSpawnData>();
        c.configs = settings->Local().CompanionsConfigs<CompanionsConfigs>();
        // Remote settings are optional, so their presence is checked before they are read; the
        // local data above needs only the settings model.
        if (settings->HasRemote())
            if (const CompanionsRemoteSettings* companions = settings->Remote().Companions())
                c.spawnConfig = companions->SpawnConfig().As<CompanionsSpawnConfig>();
    }
    return Made::Of(std::make_unique<CompanionsSpawnModel>(std::move(c)));
}

Made CreateCompanionsManagementModel(GameplayRowsState& state) {
    // The state is passed as the models holder, the same interface FindModel is given further
    // down, together with a character that may be null.
    return Made::Of(std::make_unique<CompanionsManagementModel>(static_cast<IModelsHolder&>(state),
                                                                SceneCharacter(state)));
}

// No lookup here ends the creation early: a provider that is not found stays null in the
// collaborators, the spawn model included, and the combat model is made all the same.
Made CreateDogCompanionCombatModel(GameplayRowsState& state) {
    DogCompanionCombatModel::Collaborators c;
    c.characterCombat = state.FindOwnProvider<CharacterCombatModel>();
    c.views = state.FindOwnProvider<UI::IGatheringFeedbackViews>();
    c.healthBars = state.FindOwnProvider<UI::IEnemyHealthBars>();
    c.effects = state.FindOwnProvider<IVisualEffects>();
    c.progressables = state.FindOwnProvider<ProgressablesModel>();
    c.friendship = state.FindProvider<const IFriendshipUpgrades>();
    c.spawn = state.FindOwnProvider<CompanionsSpawnModel>();
    return Made::Of(std::make_unique<DogCompanionCombatModel>(c));
}

// The spawn model as the dog's scene models read it.
CompanionSpawnSource SpawnSourceOf(CompanionsSpawnModel& spawn) {
    // The source owns nothing: it captures the spawn model by reference and carries the address of
    // its event, so it must not be used after that model is gone.
    return CompanionSpawnSource{[&spawn](FriendshipableObjectId id) { return spawn.GetCompanion(id); },
                                &spawn.CompanionSpawned};
}

// Row 54: doors open for the dog through it (ICompanionInteractionEvents).
Made CreateCompanionInteractionModel(GameplayRowsState& state) {
    auto* spawn = state.FindOwnProvider<CompanionsSpawnModel>();
    // Without a spawn model there is no dog to follow, and SpawnSourceOf needs a real object to
    // refer to, so the row stays empty.
    if (spawn == nullptr) return {};
    return Made::Of(std::make_unique<CompanionInteractionModel>(SpawnSourceOf(*spawn)));
}

// Row 52: the dog's look follows the player's dog equipment; its marker goes on the HUD's list.
Made CreateCompanionDogVisualModel(GameplayRowsState& state) {
    auto* spawn = state.FindOwnProvider<CompanionsSpawnModel>();
    if (spawn == nullptr) return {};
    CompanionDogVisualModel::Collaborators c;
    auto* inventory = FindModel<InventoryModel>(static_cast<IModelsHolder&>(state));
    // The visual model wants the concrete EquipmentManager; no inventory, or equipment of another
    // kind, gives null here and the row is still made.
    c.equipment = inventory != nullptr ? dynamic_cast<EquipmentManager*>(inventory->EquipmentManager()) : nullptr;
    c.skins = state.FindOwnProvider<SkinsModel>();
    if (auto* settings = state.Get<SettingsModel>(true)) c.skinsSettings = settings->Local().Skins<SkinsSettings>();
    c.spawn = SpawnSourceOf(*spawn);
    c.friendship = state.FindOwnProvider<FriendshipModel>();
    c.stateChangeables = state.FindOwnProvider<SceneStateChangableObjectsModel>();
    const GameStateType type = state.GetStateType();
    // The state type is read once, when the row is made, and captured by value. A model made
    // during an Expedition gets true for its whole life, and one made in a state other than these
    // two gets false.
    c.isExpeditionOrScavenge = [type] { return type == GameStateType::Expedition || type == GameStateType::Scavenge; };
    auto* windows = FindModel<UI::IGameplayWindowSource>(static_cast<IModelsHolder&>(state));
    // The HUD is looked up on each call, not captured now, so a gameplay window opened after this
    // row was made is still found. The result is null while there is no such window or it has no
    // view model. The captured window source is a plain pointer and has to outlive the function.
    c.hudIndicators = [windows]() -> std::shared_ptr<UI::IOffScreenTargetIndicatorsViewModel> {
        auto* window = windows != nullptr ? dynamic_cast<UI::GameplayWindow*>(windows->FindGameplayWindow()) : nullptr;
        UI::IGameplayWindowViewModel* hud = window != nullptr ? window->GameplayViewModel() : nullptr;
        return hud != nullptr ? hud->OffScreenTargetIndicatorsViewModel() : nullptr;
    };
    return Made::Of(std::make_unique<CompanionDogVisualModel>(std::move(c)));
}

}  // namespace

// The calls do not follow the row order given in the header: 52 comes first, then 49, 51, 55 and
// 54. Each name must stay paired with the creator that makes that model.
void RegisterCompanionRows() {
    RegisterGameplayModelRow("CompanionDogVisualModel", CreateCompanionDogVisualModel);
    RegisterGameplayModelRow("CompanionsSpawnModel", CreateCompanionsSpawnModel);
    RegisterGameplayModelRow("CompanionsManagementModel", CreateCompanionsManagementModel);
    RegisterGameplayModelRow("DogCompanionCombatModel", CreateDogCompanionCombatModel);
    RegisterGameplayModelRow("CompanionInteractionModel", CreateCompanionInteractionModel);
}

}  // namespace Tundralis::Gameplay::Companion
