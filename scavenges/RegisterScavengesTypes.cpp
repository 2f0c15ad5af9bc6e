/*
 * Makes the scavenge classes known to the type registry and supplies the factories of the two
 * scavenge models. RegisterScavengesTypes enters classes under their text names, partly through
 * the helpers of the sub-areas, and hands both factories over as functions without calling them.
 * CreateScavengesModel builds the long-lived model from other persistent models.
 * CreateScavengeModel builds the scene's model on top of that one and asks it first whether a
 * scavenge is active.
 */
#include "scavenges/RegisterScavengesTypes.h"

#include <memory>

#include "composition/gameplay/ICompanionScavengeCaches.h"
#include "crafting/ICraftModel.h"
#include "crafting/IFlyingResources.h"
#include "hud/ILeaveAreaPrompt.h"
#include "hud/itemsource/ItemSourceModel.h"
#include "hud/UIModelPersistentAdapter.h"
#include "items/catalogue/ItemsSettings.h"
#include "items/inventory/InventoryModel.h"
#include "items/rewards/ICraftSettings.h"
#include "platform/core/Component.h"
#include "platform/core/TypeRegistry.h"
#include "player/character/CharacterInteractionModel.h"
#include "scavenges/content/EnemyCountScavengeSetting.h"
#include "scavenges/content/LootboxCacheScavengeSetting.h"
#include "scavenges/content/ObjectsRandomToggleGroup.h"
#include "scavenges/content/ObjectsStoryToggleGroup.h"
#include "scavenges/content/ScavengeDynamicContent.h"
#include "scavenges/content/ScavengeObjects.h"
#include "scavenges/defence/RegisterDefenceTypes.h"
#include "scavenges/huntress/RegisterHuntressTypes.h"
#include "scavenges/huntress/RegisterHuntressWindowTypes.h"
#include "scavenges/npc/RegisterNpcTypes.h"
#include "scavenges/npcmap/NpcMapScreen.h"
#include "scavenges/NpcSettings.h"
#include "scavenges/ScavengeEntrance.h"
#include "scavenges/ScavengeExit.h"
#include "scavenges/ScavengeModel.h"
#include "scavenges/ScavengesHostCalls.h"
#include "scavenges/ScavengesModel.h"
#include "scavenges/ScavengesSettings.h"
#include "scavenges/ui/CostButtonComponent.h"
#include "scavenges/ui/ItemDisplayComponent.h"
#include "scavenges/ui/ScavengeEntranceGoWindow.h"
#include "scavenges/ui/ScavengeEntranceWindow.h"
#include "scavenges/ui/ScavengeMapLocationView.h"
#include "scavenges/ui/ScavengeMapWindow.h"
#include "spine/gameplay/GameplayModelRow.h"
#include "spine/gameplay/GameplayRowsState.h"
#include "spine/gameplay/ScavengeSceneContext.h"
#include "spine/progress/GlobalProgressModel.h"
#include "spine/root/PersistentModelsHolder.h"
#include "spine/root/PersistentModelStep.h"
#include "spine/scenes/ScenesModel.h"
#include "spine/settings/SettingsModel.h"
#include "spine/switching/SceneSwitchingModel.h"
#include "ui_framework/facade/UIModel.h"
#include "world/camera/GameplayCameraModel.h"

namespace Tundralis {

namespace {

// Collects the five models that the constructor takes by reference. The game states switcher is
// part of the expected signature and is not used.
CreatedModel CreateScavengesModel(PersistentModelsHolder& holder, IGameStatesSwitcher&) {
    auto* settings = holder.Get<SettingsModel>(true);
    auto* inventory = holder.Get<InventoryModel>(true);
    auto* switching = holder.Get<SceneSwitchingModel>(true);
    auto* progress = holder.Get<GlobalProgressModel>(true);
    auto* scenes = holder.Get<ScenesModel>(true);
    // The pointers are dereferenced below, so one missing model is enough to return an empty
    // CreatedModel.
    if (settings == nullptr || inventory == nullptr || switching == nullptr || progress == nullptr ||
        scenes == nullptr)
        return CreatedModel();
    return CreatedModel::Own(std::make_unique<ScavengesModel>(*settings, *inventory, *switching, *progress, *scenes));
}

// Made only while a scavenge is active, in a scene with its scavenge context.
GameplayModelRow::Made CreateScavengeModel(GameplayRowsState& state) {
    // These two lookups decide whether a model is made at all; the later ones just fill in
    // collaborators.
    auto* scavenges = state.Get<ScavengesModel>(true);
    auto* scenes = state.Get<ScenesModel>(true);
    // The null test stands before IsScavengeActive because that call goes through the pointer. An
    // empty result means that no model is made for this scene.
    if (scavenges == nullptr || !scavenges->IsScavengeActive() || scenes == nullptr) return {};
    // May be null. The model is still made then, but without dynamic content from the scene.
    auto* context = scenes->TryGetActiveSceneContext<Gameplay::ScavengeSceneContext>(false);
    ScavengeModel::Collaborators c;
    // The lookups from here on are not checked, so ScavengeModel receives a null pointer for
    // whatever is not found.
    c.models = &state;
    c.scavenges = scavenges;
    c.itemSource = state.Get<ItemSourceModel>(true);
    // Asked for by interface through FindProvider, whereas Get names a concrete model class.
    c.flyingResources = state.FindProvider<IFlyingResources>();
    c.inventory = state.Get<InventoryModel>(true);
    // Both settings groups hang on the settings model, so without it neither items nor craft is
    // assigned.
    if (auto* settings = state.Get<SettingsModel>(true)) {
        c.items = settings->Local().Items<ItemsSettings>();
        c.craft = settings->Local().Craft<ICraftSettings>();
    }
    c.craftModel = state.FindProvider<ICraftModel>();
    c.interaction = state.Get<Gameplay::CharacterInteractionModel>(true);
    c.camera = state.Get<Gameplay::GameplayCameraModel>(true);
    // Needs the adapter and then its UI model; if either is null, uiEvents is not assigned. The
    // pointer leads to the UI model's own events, not to a copy.
    if (auto* adapter = state.Get<UI::UIModelPersistentAdapter>(true))
        if (auto* ui = adapter->GetUIModel()) c.uiEvents = &ui->Events();
    c.leavePrompt = state.FindProvider<UI::ILeaveAreaPrompt>();
    c.companion = state.FindProvider<ICompanionScavengeCaches>();
    if (context != nullptr && context->ScavengeDynamicContent() != nullptr) {
        // The context hands out a plain component, which may be the content itself or another
        // component on the same object. The cast covers the first case, and GetComponent covers
        // the second when the cast gives null.
        Engine::Component* named = context->ScavengeDynamicContent();
        c.content = dynamic_cast<ScavengeDynamicContent*>(named);
        if (c.content == nullptr) c.content = named->GetComponent<ScavengeDynamicContent>();
    }
    // The collaborators are moved in, so c must not be used after this.
    return GameplayModelRow::Made::Of(std::make_unique<ScavengeModel>(std::move(c)));
}

}  // namespace

// The text names are the keys by which classes are found, so renaming a C++ class must leave its
// string alone unless the data changes too.
void RegisterScavengesTypes(Engine::TypeRegistry& types) {
    types.Register<ScavengesSettings>("Tundralis.ScavengesSettings");
    types.Register<NpcSettings>("Tundralis.NpcSettings");
    // The sub-areas register their own classes; a new class of theirs belongs in their function,
    // not in this list.
    Gameplay::RegisterNpcTypes(types);
    Gameplay::RegisterDefenceTypes(types);
    RegisterHuntressTypes(types);
    UI::RegisterNpcMapTypes(types);
    types.Register<ScavengeEntrance>("Tundralis.ScavengeEntrance");
    types.Register<ScavengeExit>("Tundralis.ScavengeExit");
    types.Register<ScavengeEntranceGoWindow>("Tundralis.ScavengeEntranceGoWindow");
    types.Register<ScavengeEntranceWindow>("Tundralis.ScavengeEntranceWindow");
    types.Register<CostButtonComponent>("Tundralis.CostButtonComponent");
    types.Register<ItemDisplayComponent>("Tundralis.ItemDisplayComponent");
    types.Register<ScavengeMapWindow>("Tundralis.ScavengeMapWindow");
    // A separate static step for the map window that does not go through the type registry.
    ScavengeMapWindow::RegisterScreen();
    types.Register<ScavengeMapLocationView>("Tundralis.ScavengeMapLocationView");
    types.Register<ScavengeDynamicContent>("Tundralis.ScavengeDynamicContent");
    types.Register<ObjectsRandomToggleGroup>("Tundralis.ObjectsRandomToggleGroup");
    types.Register<ObjectsStoryToggleGroup>("Tundralis.ObjectsStoryToggleGroup");
    types.Register<ScavengeObjects>("Tundralis.ScavengeObjects");
    // The second template argument names the interface, so that the object can be asked for as an
    // IScavengeSetting without knowing its class.
    types.Register<EnemyCountScavengeSetting, IScavengeSetting>("Tundralis.EnemyCountScavengeSetting");
    // Takes its name from the setting's Handler constant instead of a literal here, which keeps
    // the two from drifting apart. A new kind of setting needs both registrations, the setting and
    // its handler.
    types.Register<EnemyCountScavengeSettingHandler, IScavengeSettingHandler>(
        EnemyCountScavengeSetting::Handler);
    types.Register<LootboxCacheScavengeSetting, IScavengeSetting>("Tundralis.LootboxCacheScavengeSetting");
    types.Register<LootboxCacheScavengeSettingHandler, IScavengeSettingHandler>(
        LootboxCacheScavengeSetting::Handler);
    // Passes the function itself; whether a model comes out is decided on each call, by the state
    // of that moment.
    RegisterGameplayModelRow("ScavengeModel", CreateScavengeModel);
    RegisterScavengesHostCalls();
    RegisterHuntressWindowTypes(types);
    // Hands over the factory for the start-up sequence under the step name "ScavengesModel".
    RegisterPersistentModelStep(PersistentModelStep::Routine("ScavengesModel", CreateScavengesModel));
}

}  // namespace Tundralis
