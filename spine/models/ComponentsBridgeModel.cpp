/*
 * Shares one models holder with scene components through static state. A component registers to
 * receive a retrieval function, and that function asks Get for the holder each time it runs, so
 * constructing or disposing a bridge changes what registered components see.
 */
#include "spine/models/ComponentsBridgeModel.h"

#include <algorithm>

#include "spine/models/ModelsAccessibleComponent.h"

namespace Tundralis {

ComponentsBridgeModel::ComponentsBridgeModel(IModelsHolder& models) { _models = &models; }

ComponentsBridgeModel::~ComponentsBridgeModel() { Dispose(); }

IModelsHolder* ComponentsBridgeModel::Get() { return _models; }

bool ComponentsBridgeModel::IsRegistered(const ModelsAccessibleComponent& component) {
    return std::any_of(_components.begin(), _components.end(),
                       [&](const Registration& entry) { return entry.component == &component; });
}

void ComponentsBridgeModel::RegisterComponent(ModelsAccessibleComponent& component) {
    if (IsRegistered(component)) return;
    // The function captures no bridge, so it can still be called after Dispose and then returns
    // null until another bridge is constructed.
    const auto id = component.AddRetriveModels([] { return ComponentsBridgeModel::Get(); });
    _components.push_back({&component, id});
}

void ComponentsBridgeModel::UnRegisterComponent(ModelsAccessibleComponent& component) {
    auto it = std::find_if(_components.begin(), _components.end(),
                           [&](const Registration& entry) { return entry.component == &component; });
    if (it == _components.end()) return;
    // The id must be read before the erase, which invalidates the iterator.
    component.RemoveRetriveModels(it->retrieverId);
    _components.erase(it);
}

void ComponentsBridgeModel::Dispose() {
    // The destructor also calls Dispose; the flag keeps a bridge disposed earlier from clearing
    // statics that a newer one has filled since.
    if (_disposed) return;
    _disposed = true;
    _components.clear();
    _models = nullptr;
}

}  // namespace Tundralis
