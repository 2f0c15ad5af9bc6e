/*
 * Turns data requirements into task lines and keeps those lines current. BuildLines first gets a
 * provider per requirement id and makes the lines, then attaches listeners by requirement class
 * and refreshes each line. A listener's event leads to UpdateRequirement, which refreshes the line
 * and raises RequirementsUpdated for whoever shows the list. Providers and listeners can be
 * dropped early, but the lines live as long as the task.
 */
#include "tasks/expedition_tasks/ProvidedRequirementsTask.h"

#include <cstring>
#include <exception>
#include <vector>

#include "framework/BraskLogger.h"
#include "framework/TextFormat.h"
#include "framework/TypeExtensions.h"
#include "platform/core/TypeRegistry.h"
#include "tasks/IExpeditionRequirement.h"
#include "tasks/expedition_tasks/ExpeditionRequirementUpdateListener.h"
#include "tasks/expedition_tasks/IExpeditionRequirementTypeData.h"
#include "tasks/expedition_tasks/IExpeditionRequirementsList.h"
#include "tasks/expedition_tasks/IExpeditionResourceRequirement.h"
#include "tasks/expedition_tasks/IExpeditionTaskItemRequirement.h"
#include "tasks/expedition_tasks/IRequirementWithValue.h"

namespace Tundralis::Gameplay::Tasks {

namespace {

// Takes the runtime class of the object, so logs name the concrete requirement and not the
// interface.
std::string ClassName(const Expeditions::IExpeditionRequirement& requirement) {
    return Brask::TypeExtensions::GetName(typeid(requirement));
}

// Null both for a line of another kind and for a disposed line, so callers must check.
const Expeditions::IExpeditionRequirement* DataRequirementOf(const ITaskRequirement& line) {
    const auto* item = dynamic_cast<const IExpeditionTaskItemRequirement*>(&line);
    return item != nullptr ? item->ExpeditionRequirement() : nullptr;
}

}  // namespace

// Order-sensitive hash over all bytes: from zero, the bytes 1, 2 give 1 * 131 + 2 = 133, while 2,
// 1 give 263. Overflow just wraps, as the type is unsigned.
std::size_t ProvidedRequirementsTask::GuidHash::operator()(const Brask::Guid& guid) const {
    std::size_t hash = 0;
    for (std::uint8_t byte : guid.bytes) hash = hash * 131 + byte;
    return hash;
}

ProvidedRequirementsTask::ProvidedRequirementsTask(IModelsHolder* models,
                                                   const Expeditions::IExpeditionRequirementTypeData* dataTypeSettings)
    : _models(models), _dataTypeSettings(dataTypeSettings) {}

// Listeners were given raw pointers to the lines, so they go before the lines do. After an earlier
// Dispose the containers are empty and the first call does nothing.
ProvidedRequirementsTask::~ProvidedRequirementsTask() {
    DisposeProvidersAndListeners();
    if (_requirements)
        for (const auto& line : *_requirements) line->Dispose();
}

// A completed owner gets one update and no line is refreshed. Otherwise the event is raised once
// per line, even for a completed line that is skipped: three lines give three raises.
void ProvidedRequirementsTask::UpdateAllRequirements() {
    if (!_requirements) return;
    if (CheckOwnerCompletion()) {
        CallRequirementsUpdated();
        return;
    }
    for (const auto& line : *_requirements) {
        if (!line->IsCompleted().Value()) line->UpdateRequirement();
        CallRequirementsUpdated();
    }
}

// Without lines the result is an empty set, not a missing value. Amounts are the full required
// values, not what remains: open lines of 5 and 8 for one item give 5, but 8 if the first is
// already completed.
std::optional<IResourcesTask::RequiredResources> ProvidedRequirementsTask::GetRequiredResources() const {
    RequiredResources resources;
    if (!_requirements) return resources;
    for (const auto& line : *_requirements) {
        const auto* requirement = DataRequirementOf(*line);
        if (dynamic_cast<const Expeditions::IExpeditionResourceRequirement*>(requirement) == nullptr) continue;
        const auto* amount = dynamic_cast<const Expeditions::IRequirementWithValue<ItemId>*>(requirement);
        if (amount == nullptr || line->IsCompleted().Value()) continue;
        // The first line of an item wins.
        if (resources.find(amount->RequirementKey()) == resources.end())
            resources.insert(amount->RequirementKey(), amount->Value());
    }
    return resources;
}

// CheckProviders reports failure only through the log, so the map is searched again to learn
// whether a provider exists.
ITaskRequirementProvider* ProvidedRequirementsTask::GetProviderForType(const Brask::Guid& expeditionRequirementId) {
    CheckProviders(expeditionRequirementId);
    auto found = _taskRequirementsProviders.find(expeditionRequirementId);
    return found != _taskRequirementsProviders.end() ? found->second.get() : nullptr;
}

// Failures are not remembered, so a later request for the same id tries and logs again.
void ProvidedRequirementsTask::CheckProviders(const Brask::Guid& expeditionRequirementId) {
    if (_taskRequirementsProviders.find(expeditionRequirementId) != _taskRequirementsProviders.end()) return;
    const Expeditions::IExpeditionRequirement* requirement = nullptr;
    try {
        requirement = &GetRequirementById(expeditionRequirementId);
    } catch (const std::out_of_range& error) {
        Brask::BraskLogger::LogError(error.what());
        return;
    }
    std::optional<std::type_index> providerType;
    if (_dataTypeSettings == nullptr || !_dataTypeSettings->TryGetProviderType(typeid(*requirement), providerType) ||
        !providerType) {
        Brask::BraskLogger::LogError(Brask::TextFormat::Format(NoProviderTypeMessage, ClassName(*requirement)));
        return;
    }
    std::unique_ptr<ITaskRequirementProvider> provider = GetTaskRequirementProvider(*providerType, *requirement);
    if (provider != nullptr) _taskRequirementsProviders.emplace(expeditionRequirementId, std::move(provider));
}

// Matches the exact class; a listener kept for a base class is not found for a derived one.
IExpeditionRequirementChangeListener* ProvidedRequirementsTask::GetListenerForType(
    std::type_index expeditionRequirementType) const {
    for (const HeldListener& held : _taskRequirementListeners)
        if (held.type == expeditionRequirementType) return held.listener.get();
    return nullptr;
}

// Must run once all lines exist, because the listener receives a fixed set of them and lines added
// later would not be watched.
void ProvidedRequirementsTask::PrepareListenerForRequirementType(const Brask::Guid& expeditionRequirementId,
                                                                 std::type_index expeditionRequirementType) {
    if (GetListenerForType(expeditionRequirementType) != nullptr) return;
    std::optional<std::type_index> listenerType;
    if (_dataTypeSettings == nullptr || !_dataTypeSettings->TryGetListenerType(expeditionRequirementType, listenerType) ||
        !listenerType) {
        Brask::BraskLogger::LogError(Brask::TextFormat::Format(
            NoListenerTypeMessage, Brask::TypeExtensions::GetName(expeditionRequirementType)));
        return;
    }
    ITaskRequirementProvider* provider = GetProviderForType(expeditionRequirementId);
    if (provider == nullptr || !_requirements) return;
    // The lines of the first provider's line class, whichever requirement made them.
    ExpeditionRequirementUpdateListener::Lines watched;
    for (const auto& line : *_requirements) {
        const ITaskRequirement& entry = *line;
        if (std::type_index(typeid(entry)) == provider->TaskRequirementType()) watched.push_back(line.get());
    }
    const auto& types = Engine::TypeRegistry::Global();
    const auto* info = types.FindByType(*listenerType);
    std::unique_ptr<IExpeditionRequirementChangeListener> listener;
    try {
        // Thrown locally so that an unregistered class and a failed construction share one log
        // path.
        if (info == nullptr) throw Engine::TypeError("Type is not registered");
        listener = types.CreateAs<IExpeditionRequirementChangeListener>(*info, _models, std::move(watched));
    } catch (const Engine::TypeError& error) {
        Brask::BraskLogger::LogError(Brask::TextFormat::Format(
            NoListenerTypeMessage, Brask::TypeExtensions::GetName(expeditionRequirementType)) + ": " + error.what());
        return;
    }
    HeldListener held{expeditionRequirementType, std::move(listener), {}};
    // The callback captures the task, not the local entry, so it stays valid when the entry is
    // moved into the vector.
    held.subscription = Engine::Subscription(held.listener->ShouldUpdateRequirement(),
                                             [this](ITaskRequirement* line) { UpdateRequirement(line); });
    _taskRequirementListeners.push_back(std::move(held));
}

void ProvidedRequirementsTask::UpdateRequirement(ITaskRequirement* requirement) {
    if (requirement == nullptr) return;
    requirement->UpdateRequirement();
    CallRequirementsUpdated();
}

void ProvidedRequirementsTask::ForceCompleteRequirements() {
    if (!_requirements) return;
    for (const auto& line : *_requirements) {
        line->ForceComplete();
        CallRequirementsUpdated();
    }
}

// Two passes are needed: listeners made in the second one must see the complete set of lines. A
// null entry or one without a provider is skipped, so line indexes can differ from those of the
// source list.
void ProvidedRequirementsTask::BuildLines(const Expeditions::IExpeditionRequirementsList* requirements) {
    _requirements.emplace();
    if (requirements != nullptr) {
        for (std::size_t i = 0; i < requirements->RequirementsCount(); ++i) {
            const Expeditions::IExpeditionRequirement* requirement = requirements->RequirementAt(i);
            if (requirement == nullptr) continue;
            // Entries with the same id share one provider but still get a line each.
            ITaskRequirementProvider* provider = GetProviderForType(requirement->RequirementId().ToGuid());
            if (provider == nullptr) {
                Brask::BraskLogger::LogError(Brask::TextFormat::Format(NoProviderMessage, ClassName(*requirement)));
                continue;
            }
            _requirements->push_back(provider->GetTaskRequirementInstance());
        }
    }
    // By index: a listener made here only reads the list.
    for (std::size_t i = 0; i < _requirements->size(); ++i) {
        ITaskRequirement* line = (*_requirements)[i].get();
        // A line without a data requirement gets no listener, yet is still refreshed below.
        if (const auto* requirement = DataRequirementOf(*line))
            PrepareListenerForRequirementType(requirement->RequirementId().ToGuid(), typeid(*requirement));
        UpdateRequirement(line);
        line->CreateSubRequirements();
    }
}

// A provider added here is found by id later, which bypasses the type-data lookup. One already
// held under the id is disposed before it is replaced.
void ProvidedRequirementsTask::AddProvider(const Brask::Guid& expeditionRequirementId,
                                           std::unique_ptr<ITaskRequirementProvider> provider) {
    auto found = _taskRequirementsProviders.find(expeditionRequirementId);
    if (found != _taskRequirementsProviders.end()) found->second->Dispose();
    _taskRequirementsProviders[expeditionRequirementId] = std::move(provider);
}

// Each subscription is cut before its listener is disposed, so nothing the listener raises while
// closing reaches UpdateRequirement. Clearing the containers makes a second call do nothing.
void ProvidedRequirementsTask::DisposeProvidersAndListeners() {
    for (auto& entry : _taskRequirementsProviders) entry.second->Dispose();
    _taskRequirementsProviders.clear();
    for (HeldListener& held : _taskRequirementListeners) {
        held.subscription.Reset();
        held.listener->Dispose();
    }
    _taskRequirementListeners.clear();
}

}  // namespace Tundralis::Gameplay::Tasks
