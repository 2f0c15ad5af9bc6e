#include "companion/skins/RegisterSkinsTypes.h"

#include <memory>

#include "companion/skins/SkinsModel.h"
#include "companion/skins/SkinsSettings.h"
#include "platform/core/TypeRegistry.h"
#include "spine/gameplay/GameplayModelRow.h"
#include "spine/gameplay/GameplayRowsState.h"
#include "spine/settings/SettingsModel.h"

namespace Tundralis {

namespace {

// Row 48, before the dog's spawn model: the dog registers itself when it is made.
GameplayModelRow::Made CreateSkinsModel(GameplayRowsState& state) {
    auto* settings = state.Get<SettingsModel>(true);
    if (settings == nullptr) return {};
    return GameplayModelRow::Made::Of(std::make_unique<SkinsModel>(*settings));
}

}  // namespace

void RegisterSkinsTypes(Engine::TypeRegistry& types) {
    types.Register<SkinsSettings>("Tundralis.SkinsSettings");
    RegisterGameplayModelRow("SkinsModel", CreateSkinsModel);
}

}  // namespace Tundralis
