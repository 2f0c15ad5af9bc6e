/*
 * Makes the hub side of expeditions known to the engine: classes by name, requirement and reward
 * rows with their constructor arguments, host calls, and the steps that build two persistent
 * models. The two factories take their dependencies from the models holder and give back an empty
 * CreatedModel when a required one is absent. The controller and the cargo model need each other,
 * which is solved by building the controller with a callback that finds the cargo later.
 * Registration itself builds no model; it only hands the factories over.
 */
#include "expeditions/hub/RegisterHubTypes.h"

#include <memory>
#include <tuple>

#include "expeditions/goals/ExpeditionRequirement.h"
#include "expeditions/goals/ExpeditionReward.h"
#include "expeditions/goals/ExpeditionsControllerModelData.h"
#include "expeditions/hub/ExpeditionEntrance.h"
#include "expeditions/hub/ExpeditionSettings.h"
#include "expeditions/hub/ExpeditionsCargoModel.h"
#include "expeditions/hub/ExpeditionsCollection.h"
#include "expeditions/hub/ExpeditionsControllerModel.h"
#include "expeditions/hub/ExpeditionsHostCalls.h"
#include "expeditions/ui/ExpeditionCombatStatRequirementViewModel.h"
#include "expeditions/ui/ExpeditionGlobalStatRequirementViewModel.h"
#include "expeditions/ui/ExpeditionProgressableObjectRequirementViewModel.h"
#include "expeditions/ui/ExpeditionUpgradableItemRequirementViewModel.h"
#include "expeditions/ui/ExpeditionUpgradableObjectRequirementViewModel.h"
#include "expeditions/ui/ExpeditionEntranceGoWindow.h"
#include "expeditions/ui/ExpeditionGatherToolLevelRequirementViewModel.h"
#include "expeditions/ui/ExpeditionNotificationWindow.h"
#include "expeditions/ui/ExpeditionNpcView.h"
#include "expeditions/ui/ExpeditionRadarPassedTarget.h"
#include "expeditions/ui/ExpeditionRadarView.h"
#include "expeditions/ui/ExpeditionWindowGallery.h"
#include "expeditions/ui/ExpeditionRequirementButton.h"
#include "expeditions/ui/ExpeditionRequirementItemView.h"
#include "expeditions/ui/ExpeditionResourceRequirementViewModel.h"
#include "expeditions/ui/ExpeditionRewardItemView.h"
#include "expeditions/ui/ExpeditionSimpleRewardItemViewModel.h"
#include "expeditions/ui/ExpeditionsNavigationWindow.h"
#include "expeditions/ui/ReturnToExpeditionWindow.h"
#include "hud/UIModelPersistentAdapter.h"
#include "items/inventory/InventoryModel.h"
#include "platform/core/TypeRegistry.h"
#include "sdk/IAdvertPlaybackEvents.h"
#include "spine/root/PersistentModelStep.h"
#include "spine/root/PersistentModelsHolder.h"
#include "spine/scenes/ScenesModel.h"
#include "spine/settings/LocalSettingsCollection.h"
#include "spine/settings/SettingsModel.h"
#include "spine/switching/SceneSwitchingModel.h"

namespace Tundralis::Gameplay {

namespace {

using LineArguments = std::tuple<IModelsHolder*, ExpeditionsControllerModelData*, const ExpeditionRequirement*>;
using RewardArguments = std::tuple<IModelsHolder*, const ExpeditionReward*>;

// Ties a requirement row type to the row interface twice, once for its name and once for its
// constructor. All rows that go through here share LineArguments (holder, controller data,
// requirement), so a row with other constructor parameters needs its own registration, as the
// reward row has.
template <typename Line>
void RegisterLine(Engine::TypeRegistry& types, const char* name) {
    types.Register<Line, IExpeditionRequirementItemViewModel>(name);
    // The argument list travels as a type only: type_identity carries the tuple type without
    // needing any holder, data or requirement to exist at registration.
    types.RegisterConstructor<Line, IExpeditionRequirementItemViewModel>(std::type_identity<LineArguments>());
}

// Finds a model by an interface it happens to implement, by trying a dynamic_cast on each model in
// turn. With several candidates the enumeration order decides, and with none the result is null.
template <typename T>
T* FirstImplementing(PersistentModelsHolder& holder) {
    for (IModel* model : holder.EnumerateModels())
        if (auto* found = dynamic_cast<T*>(model)) return found;
    return nullptr;
}

// Settings, inventory, switching and scenes are required, and lacking one of them yields an empty
// CreatedModel. The UI and the advert events are optional: without an adapter c.ui is left as it
// was, and c.adverts may be null, so users of those two must check.
CreatedModel CreateExpeditionsController(PersistentModelsHolder& holder, IGameStatesSwitcher& states) {
    ExpeditionsControllerModel::Collaborators c;
    c.settings = holder.Get<SettingsModel>(true);
    c.inventory = holder.Get<InventoryModel>(true);
    c.switching = holder.Get<SceneSwitchingModel>(true);
    c.scenes = holder.Get<ScenesModel>(true);
    if (c.settings == nullptr || c.inventory == nullptr || c.switching == nullptr || c.scenes == nullptr)
        return CreatedModel();
    c.states = &states;
    if (auto* adapter = holder.Get<UI::UIModelPersistentAdapter>(true)) c.ui = adapter->GetUIModel();
    c.adverts = FirstImplementing<Pellumo::IAdvertPlaybackEvents>(holder);
    // The cargo model is looked up at each call and not here, because CreateExpeditionsCargo needs
    // a finished controller; asking for it now would close a circle. The callback holds a plain
    // pointer to the holder, so it must not be called after the holder is gone, and its result can
    // be null.
    PersistentModelsHolder* models = &holder;
    c.cargo = [models] { return models->Get<ExpeditionsCargoModel>(true); };
    return CreatedModel::Own(std::make_unique<ExpeditionsControllerModel>(std::move(c)));
}

// Both models are passed on as references, hence the null checks before they are dereferenced. The
// collection is taken from the controller at this moment, so the controller has to exist before
// the cargo model can.
CreatedModel CreateExpeditionsCargo(PersistentModelsHolder& holder, IGameStatesSwitcher&) {
    auto* inventory = holder.Get<InventoryModel>(true);
    auto* controller = holder.Get<ExpeditionsControllerModel>(true);
    if (inventory == nullptr || controller == nullptr) return CreatedModel();
    return CreatedModel::Own(std::make_unique<ExpeditionsCargoModel>(*inventory, *controller, controller->Collection()));
}

}  // namespace

void RegisterExpeditionsHubTypes(Engine::TypeRegistry& types) {
    types.Register<ExpeditionsCollection>("Tundralis.Gameplay.ExpeditionsCollection");
    types.Register<ExpeditionSettings>("Tundralis.Gameplay.ExpeditionSettings");
    types.Register<ExpeditionEntrance>("Tundralis.Gameplay.ExpeditionEntrance");
    types.Register<ExpeditionEntranceGoWindow>("Tundralis.Gameplay.ExpeditionEntranceGoWindow");
    types.Register<ExpeditionsNavigationWindow>("Tundralis.Gameplay.ExpeditionsNavigationWindow");
    types.Register<ExpeditionRequirementItemView>("Tundralis.Gameplay.ExpeditionRequirementItemView");
    types.Register<ExpeditionRequirementButton>("Tundralis.Gameplay.ExpeditionRequirementButton");
    types.Register<ExpeditionRewardItemView>("Tundralis.Gameplay.ExpeditionRewardItemView");
    types.Register<ReturnToExpeditionWindow>("Tundralis.Gameplay.ReturnToExpeditionWindow");
    types.Register<ExpeditionNotificationWindow>("Tundralis.Gameplay.ExpeditionNotificationWindow");
    types.Register<ExpeditionRadarView>("Tundralis.Gameplay.ExpeditionRadarView");
    types.Register<ExpeditionRadarPassedTarget>("Tundralis.Gameplay.ExpeditionRadarPassedTarget");
    types.Register<ExpeditionNpcView>("Tundralis.Gameplay.ExpeditionNpcView");
    types.Register<ExpeditionNpcItemView>("Tundralis.Gameplay.ExpeditionNpcItemView");
    types.Register<ExpeditionWindowGallery>("Tundralis.Gameplay.ExpeditionWindowGallery");
    types.Register<ExpeditionWindowGalleryContent>("Tundralis.Gameplay.ExpeditionWindowGalleryContent");
    types.Register<ExpeditionWindowGalleryItemKnob>("Tundralis.Gameplay.ExpeditionWindowGalleryItemKnob");

    // The string is the name a type is registered under and does not follow from its C++
    // namespace: these rows use the prefix "Tundralis." while the classes above use
    // "Tundralis.Gameplay.". Changing a string changes the registered name even though the code
    // still compiles.
    RegisterLine<ExpeditionResourceRequirementViewModel>(types, "Tundralis.ExpeditionResourceRequirementViewModel");
    RegisterLine<ExpeditionGatherToolLevelRequirementViewModel>(types,
                                                               "Tundralis.ExpeditionGatherToolLevelRequirementViewModel");
    RegisterLine<ExpeditionCombatStatRequirementViewModel>(types, "Tundralis.ExpeditionCombatStatRequirementViewModel");
    RegisterLine<ExpeditionGlobalStatRequirementViewModel>(types, "Tundralis.ExpeditionGlobalStatRequirementViewModel");
    RegisterLine<ExpeditionProgressableObjectRequirementViewModel>(types, "Tundralis.ExpeditionProgressableObjectRequirementViewModel");
    RegisterLine<ExpeditionUpgradableItemRequirementViewModel>(types, "Tundralis.ExpeditionUpgradableItemRequirementViewModel");
    RegisterLine<ExpeditionUpgradableObjectRequirementViewModel>(types, "Tundralis.ExpeditionUpgradableObjectRequirementViewModel");
    // The name comes from the constant on SimpleExpeditionReward and not from a second literal, so
    // the reward and the registry cannot drift apart. This row has its own argument list,
    // RewardArguments, and therefore does not go through RegisterLine.
    types.Register<ExpeditionSimpleRewardItemViewModel, IExpeditionRewardItemViewModel>(
        SimpleExpeditionReward::ViewModelName);
    types.RegisterConstructor<ExpeditionSimpleRewardItemViewModel, IExpeditionRewardItemViewModel>(
        std::type_identity<RewardArguments>());

    RegisterExpeditionsHostCalls();
    // The controller step is registered ahead of the cargo step, in the direction of the
    // dependency: CreateExpeditionsCargo gives back nothing while the holder has no controller.
    RegisterPersistentModelStep(PersistentModelStep::Routine("ExpeditionsControllerModel", CreateExpeditionsController));
    RegisterPersistentModelStep(PersistentModelStep::Routine("ExpeditionsCargoModel", CreateExpeditionsCargo));
}

}  // namespace Tundralis::Gameplay
