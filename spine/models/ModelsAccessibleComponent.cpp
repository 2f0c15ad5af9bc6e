/*
 * Registers a scene component with ComponentsBridgeModel once, at Start or at its first model
 * request, whichever comes first, and unregisters it on destruction. Model requests go through
 * Models(), which asks the retrievers for a holder and keeps the first non-null result.
 */
#include "spine/models/ModelsAccessibleComponent.h"

#include <algorithm>

#include "spine/models/ComponentsBridgeModel.h"

namespace Tundralis {

ModelsAccessibleComponent::~ModelsAccessibleComponent() {
    // A component destroyed before its Awake never reaches OnDestroy.
    ComponentsBridgeModel::UnRegisterComponent(*this);
}

ModelsAccessibleComponent::RetrieverId ModelsAccessibleComponent::AddRetriveModels(Retriever retriever) {
    const RetrieverId id = ++_lastRetrieverId;
    RetriveModels.emplace_back(id, std::move(retriever));
    return id;
}

void ModelsAccessibleComponent::RemoveRetriveModels(RetrieverId id) {
    std::erase_if(RetriveModels, [id](const auto& entry) { return entry.first == id; });
}

IModelsHolder* ModelsAccessibleComponent::InvokeRetriveModels() const {
    IModelsHolder* result = nullptr;
    for (const auto& [id, retriever] : RetriveModels) result = retriever();
    return result;
}

void ModelsAccessibleComponent::EnsureRegistered() {
    if (isInitialized) return;
    ComponentsBridgeModel::RegisterComponent(*this);
    isInitialized = true;
}

IModelsHolder* ModelsAccessibleComponent::Models() {
    EnsureRegistered();
    // A null answer is not kept, so the next call asks again; once a holder is kept, retrievers
    // added or removed later change nothing here.
    if (_models == nullptr && !RetriveModels.empty()) _models = InvokeRetriveModels();
    return _models;
}

void ModelsAccessibleComponent::Start() { EnsureRegistered(); }

void ModelsAccessibleComponent::OnDestroy() { ComponentsBridgeModel::UnRegisterComponent(*this); }

}  // namespace Tundralis
