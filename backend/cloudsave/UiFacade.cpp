/*
 * Finds the persistent UI adapter by type among the given models and returns its facade; callers
 * must check for null.
 */
#include "backend/cloudsave/UiFacade.h"

#include "hud/UIModelPersistentAdapter.h"
#include "spine/models/FindModel.h"

namespace Tundralis::CloudSave {

Brask::UICore::UIModel* FindUiFacade(const std::vector<IModel*>& models) {
    const auto* adapter = FindModel<UI::UIModelPersistentAdapter>(models);
    return adapter != nullptr ? adapter->Facade() : nullptr;
}

}  // namespace Tundralis::CloudSave
