/*
 * Makes the friendship feature known to the engine: the settings asset, triggers, windows and
 * ability views go into the type registry by name, while the model goes into the gameplay rows as
 * a function that builds it. That function takes the models it depends on from the rows state it
 * is given, and declines when one of them is absent.
 */
#include "companion/friendship/RegisterFriendshipTypes.h"

#include <memory>

#include "companion/friendship/CompanionFriendshipWindowTrigger.h"
#include "companion/friendship/FriendshipModel.h"
#include "companion/friendship/FriendshipableObjectsSettings.h"
#include "companion/windows/AbilityView.h"
#include "companion/windows/CompanionFriendshipRows.h"
#include "companion/windows/CompanionFriendshipUpgradeWindow.h"
#include "companion/windows/FriendshipIncreaseWindow.h"
#include "companion/windows/FriendshipInspectWindow.h"
#include "companion/windows/HiddenAbilitiesGroupView.h"
#include "companion/windows/LockedAbilitiesGroupView.h"
#include "companion/windows/UnlockedAbilitiesGroupView.h"
#include "platform/core/TypeRegistry.h"
#include "spine/gameplay/GameplayModelRow.h"
#include "spine/gameplay/GameplayRowsState.h"
#include "spine/scenes/ScenesModel.h"
#include "spine/settings/SettingsModel.h"

namespace Tundralis {

namespace {

// Row 50: the scenes and settings models; a missing friendship asset leaves the dog without levels.
GameplayModelRow::Made CreateFriendshipModel(GameplayRowsState& state) {
    auto* scenes = state.Get<ScenesModel>(true);
    auto* settings = state.Get<SettingsModel>(true);
    // An empty Made means no FriendshipModel is built. The check has to come before the
    // dereferences below, since the model takes both as references.
    if (scenes == nullptr || settings == nullptr) return {};
    return GameplayModelRow::Made::Of(std::make_unique<FriendshipModel>(*scenes, *settings));
}

}  // namespace

// The using directive lets the short class names resolve whether they live in Tundralis or in
// Gameplay::Companion. The registered strings are independent of that: renaming or moving a class
// does not change them, so they must be kept in step with whatever refers to the types by name.
void RegisterFriendshipTypes(Engine::TypeRegistry& types) {
    using namespace Gameplay::Companion;
    types.Register<FriendshipableObjectsSettings>("Tundralis.FriendshipableObjectsSettings");
    types.Register<CompanionFriendshipInspectTrigger>("Tundralis.Gameplay.Companion.CompanionFriendshipInspectTrigger");
    types.Register<CompanionFriendshipUpgradeTrigger>("Tundralis.Gameplay.Companion.CompanionFriendshipUpgradeTrigger");
    // The model is registered as a maker function because it needs constructor arguments that
    // exist only once a rows state is at hand.
    RegisterGameplayModelRow("FriendshipModel", CreateFriendshipModel);
    types.Register<FriendshipInspectWindow>("Tundralis.FriendshipInspectWindow");
    types.Register<FriendshipIncreaseWindow>("Tundralis.FriendshipIncreaseWindow");
    types.Register<CompanionFriendshipUpgradeWindow>("Tundralis.CompanionFriendshipUpgradeWindow");
    types.Register<AbilityView>("Tundralis.AbilityView");
    types.Register<UnlockedAbilitiesGroupView>("Tundralis.UnlockedAbilitiesGroupView");
    types.Register<LockedAbilitiesGroupView>("Tundralis.LockedAbilitiesGroupView");
    types.Register<HiddenAbilitiesGroupView>("Tundralis.HiddenAbilitiesGroupView");
    RegisterCompanionFriendshipRows();
}

}  // namespace Tundralis
