#pragma once

#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "framework/BraskLogger.h"
#include "framework/Guid.h"
#include "platform/core/TypeRegistry.h"
#include "platform/core/Event.h"
#include "tasks/expedition_tasks/IExpeditionRequirementChangeListener.h"
#include "tasks/expedition_tasks/ITaskRequirementProvider.h"
#include "tasks/requirements/IResourcesTask.h"
#include "tasks/requirements/ITaskWithRequirements.h"

namespace Tundralis {
class IModelsHolder;
}
namespace Tundralis::Gameplay::Expeditions {
class IExpeditionRequirement;
class IExpeditionRequirementTypeData;
class IExpeditionRequirementsList;
}  // namespace Tundralis::Gameplay::Expeditions

namespace Tundralis::Gameplay::Tasks {

// The requirement side shared by the expedition and the loot-delivery tasks
// with requirements: lines made by one provider per data requirement, kept
// current by at most one change listener per requirement class, both chosen
// through a requirement type-data asset. The task kind supplies where a data
// requirement comes from and how its provider is made.
class ProvidedRequirementsTask : public ITaskWithRequirements, public IResourcesTask {
public:
    static constexpr const char* NoProviderTypeMessage = "Cannot get provider type for requirement {0}";
    static constexpr const char* NoProviderMessage = "No provider for requirement {0}";
    static constexpr const char* NoListenerTypeMessage = "Cannot get listener type for requirement {0}";

    ProvidedRequirementsTask(IModelsHolder* models, const Expeditions::IExpeditionRequirementTypeData* dataTypeSettings);
    ~ProvidedRequirementsTask() override;

    const ITaskRequirement::List* TaskRequirements() const override { return _requirements ? &*_requirements : nullptr; }
    Engine::Event<>& RequirementsUpdated() override { return _requirementsUpdated; }
    void UpdateAllRequirements() override;
    std::optional<RequiredResources> GetRequiredResources() const override;

    // The provider of a data requirement, made on first need; null when none can be made.
    ITaskRequirementProvider* GetProviderForType(const Brask::Guid& expeditionRequirementId);
    // The listener kept for a requirement class, or null.
    IExpeditionRequirementChangeListener* GetListenerForType(std::type_index expeditionRequirementType) const;
    void UpdateRequirement(ITaskRequirement* requirement);
    void CallRequirementsUpdated() { _requirementsUpdated.Raise(); }
    void ForceCompleteRequirements();
    // The lines are all made, with their listeners and sub-lines (the list
    // grows while they are built, and raises its updates as it goes).
    bool AreLinesReady() const { return _linesReady; }

protected:
    // The data requirement of an id; throws std::out_of_range when the source has none.
    virtual const Expeditions::IExpeditionRequirement& GetRequirementById(const Brask::Guid& id) = 0;
    // A provider of that class for the requirement; null when the class cannot be made so.
    virtual std::unique_ptr<ITaskRequirementProvider> GetTaskRequirementProvider(
        std::type_index providerType, const Expeditions::IExpeditionRequirement& requirement) = 0;
    // The owning task's completion, as its provider reports it.
    virtual bool CheckOwnerCompletion() = 0;

    // One line per requirement of the list that has a provider, then listeners
    // and a refresh for each line in order; no list gives no lines.
    void BuildLines(const Expeditions::IExpeditionRequirementsList* requirements);
    void PrepareListenerForRequirementType(const Brask::Guid& expeditionRequirementId,
                                           std::type_index expeditionRequirementType);
    // A provider of the class through the type registry with those constructor
    // arguments; a class that cannot be made so is logged and gives none.
    template <typename... Args>
    static std::unique_ptr<ITaskRequirementProvider> CreateProvider(std::type_index providerType, Args... args) {
        const auto& types = Engine::TypeRegistry::Global();
        try {
            const auto* info = types.FindByType(providerType);
            if (info == nullptr) throw Engine::TypeError("Provider type is not registered");
            return types.CreateAs<ITaskRequirementProvider>(*info, std::move(args)...);
        } catch (const Engine::TypeError& error) {
            Brask::BraskLogger::LogError(error.what());
            return nullptr;
        }
    }
    // Keeps a provider the kind made itself under the id of its data requirement.
    void AddProvider(const Brask::Guid& expeditionRequirementId, std::unique_ptr<ITaskRequirementProvider> provider);
    // Providers and listeners go; the lines stay with the task.
    void DisposeProvidersAndListeners();

    // Called by the kind once its lines are made, before it raises the final update.
    void MarkLinesReady() { _linesReady = true; }

    std::optional<ITaskRequirement::List> _requirements;
    IModelsHolder* _models;
    const Expeditions::IExpeditionRequirementTypeData* _dataTypeSettings;

private:
    void CheckProviders(const Brask::Guid& expeditionRequirementId);

    struct GuidHash {
        std::size_t operator()(const Brask::Guid& guid) const;
    };
    struct HeldListener {
        std::type_index type;
        std::unique_ptr<IExpeditionRequirementChangeListener> listener;
        Engine::Subscription subscription;
    };

    std::unordered_map<Brask::Guid, std::unique_ptr<ITaskRequirementProvider>, GuidHash> _taskRequirementsProviders;
    // In the order they were made; a task has few.
    std::vector<HeldListener> _taskRequirementListeners;
    Engine::Event<> _requirementsUpdated;
    bool _linesReady = false;
};

}  // namespace Tundralis::Gameplay::Tasks
