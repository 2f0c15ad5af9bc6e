/*
 * Spawns companions as the session allows them and keeps track of the ones spawned. The check runs
 * once in the constructor and again on each change of the current task; it walks the spawn list
 * and passes every allowed companion not yet recorded to SpawnCompanion. That method looks up the
 * data, the tuning and the resolver before it instantiates anything, then initialises, activates,
 * resolves, records and announces the companion. A failed attempt records nothing, so the next
 * check repeats it, along with its error log.
 */
#include "companion/spawn/CompanionsSpawnModel.h"

#include <string>
#include <utility>

#include "companion/CompanionViewHandler.h"
#include "companion/config/CompanionsConfigs.h"
#include "companion/config/CompanionsSpawnData.h"
#include "companion/spawn/CompanionTeleporter.h"
#include "companion/spawn/ICompanionSpawnResolver.h"
#include "framework/EnumTraits.h"
#include "framework/TextFormat.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "tasks/core/IGameplaySessionTasks.h"

namespace Tundralis::Gameplay::Companion {

namespace {

std::string IdName(FriendshipableObjectId id) { return std::string(Brask::EnumName(id)); }

}  // namespace

// The teleporters are collected before the first check because that check may already spawn a
// companion that has to be handed to them. The list is taken once: a teleporter that registers
// later is not in it. A companion spawned in here is announced before anyone can subscribe to
// CompanionSpawned, so later listeners have to ask SpawnedCompanions as well.
CompanionsSpawnModel::CompanionsSpawnModel(Collaborators collaborators) : _c(std::move(collaborators)) {
    for (CompanionTeleporter* teleporter : SceneObjectsRegistry::GetAllIdLess<CompanionTeleporter>())
        _companionsTeleporters.emplace_back(teleporter);
    VaildateCompanionsSpawn();
    if (_c.session != nullptr)
        _taskChanged = Engine::Subscription(_c.session->CurrentTaskChangedEvent(),
                                            [this](Tasks::Task*, Tasks::Task*) { VaildateCompanionsSpawn(); });
}

CompanionsSpawnModel::~CompanionsSpawnModel() { Dispose(); }

// Walks _spawnOrder because the map is sorted by id. A companion whose object has since been
// destroyed is skipped, though its id stays in both containers.
std::vector<Companion*> CompanionsSpawnModel::SpawnedCompanions() const {
    std::vector<Companion*> spawned;
    for (FriendshipableObjectId id : _spawnOrder)
        if (auto found = _companionsById.find(id); found != _companionsById.end() && found->second)
            spawned.push_back(found->second.Get());
    return spawned;
}

Companion* CompanionsSpawnModel::GetCompanion(FriendshipableObjectId id) {
    const auto found = _companionsById.find(id);
    return found == _companionsById.end() ? nullptr : found->second.Get();
}

void CompanionsSpawnModel::SetEnabled(bool enabled) {
    _enabled = enabled;
    // Works on a copied list of the companions spawned so far. A companion without a view handler
    // or main renderer still has its behaviour tree switched.
    for (Companion* companion : SpawnedCompanions()) {
        if (CompanionViewHandler* view = companion->ViewHandler())
            if (Engine::SkinnedMeshRenderer* renderer = view->MainRenderer()) renderer->SetEnabled(enabled);
        companion->SetActiveBehaviourTree(enabled);
    }
}

void CompanionsSpawnModel::VaildateCompanionsSpawn() {
    if (_c.session == nullptr) return;
    for (const CompanionsSpawnConfig::SpawnConfig& config : _c.spawnConfig.SpawnConfigs()) {
        // Asked for every entry on every check, so one task change can spawn several companions.
        if (!_c.session->CanSpawnCompanion(config.Id)) continue;
        // A repeated entry of a spawned companion spawns nothing more.
        if (_companionsById.contains(config.Id)) continue;
        SpawnCompanion(config);
    }
}

void CompanionsSpawnModel::SpawnCompanion(const CompanionsSpawnConfig::SpawnConfig& spawnConfig) {
    const std::string name = IdName(spawnConfig.Id);
    const CompanionsSpawnData::CompanionSpawnData* data =
        _c.spawnData != nullptr ? _c.spawnData->Get(spawnConfig.Id) : nullptr;
    // A missing asset, a missing entry and an entry without a template all end here with the same
    // error.
    if (data == nullptr || data->CompanionTemplate == nullptr) {
        Engine::Log::Error(Brask::TextFormat::Format(NoSpawnDataError, name));
        return;
    }
    CompanionConfig* config = _c.configs != nullptr ? _c.configs->Get(spawnConfig.Id) : nullptr;
    if (config == nullptr) {
        Engine::Log::Error(Brask::TextFormat::Format(NoConfigDataError, name));
        return;
    }
    // Obtained before instantiating, so an unknown resolver leaves no object in the scene.
    // ResolverFor has already logged the reason.
    ICompanionSpawnResolver* resolver = ResolverFor(spawnConfig.Id, data->SpawnResolverType, data->SpawnResolverName);
    if (resolver == nullptr) return;
    Engine::GameObject* object = Engine::Instantiate(*data->CompanionTemplate);
    Companion* companion = object != nullptr ? object->GetComponent<Companion>() : nullptr;
    if (companion == nullptr) {
        // Nothing is left behind: the next task change tries again.
        Engine::Log::Error("[Companion] the template of " + name + " carries no Companion");
        if (object != nullptr) Engine::Destroy(object);
        return;
    }
    // Init has to come before the resolver: the state data containers that a resolver fills cannot
    // be found until it has run.
    companion->Init(_c.character, config);
    object->SetActive(true);
    // Without a models holder the resolver is skipped, yet the companion is still marked ready and
    // announced.
    if (_c.models != nullptr) resolver->ResolveSpawn(*companion, *_c.models);
    companion->SetIsReady(true);
    // Recorded only after the resolver has run, so GetCompanion does not find the companion during
    // ResolveSpawn. From here on the id blocks any further spawn.
    _companionsById[spawnConfig.Id] = companion;
    _spawnOrder.push_back(spawnConfig.Id);
    for (const Engine::Ref<CompanionTeleporter>& teleporter : _companionsTeleporters)
        if (teleporter && teleporter->CompanionId() == spawnConfig.Id) teleporter->SetCompanion(companion);
    // Raised last, when the companion is ready, recorded and known to its teleporters, so
    // listeners can use all of these.
    CompanionSpawned.Raise(*companion);
    Engine::Log::Info(Brask::TextFormat::Format(SpawnedInfo, name));
}

ICompanionSpawnResolver* CompanionsSpawnModel::ResolverFor(FriendshipableObjectId id,
                                                           const std::optional<std::type_index>& type,
                                                           const std::string& typeName) {
    // Resolvers are kept by companion id, not by type: two companions naming the same type get one
    // resolver each, which lets a resolver hold state about its companion.
    if (auto kept = _resolversByType.find(id); kept != _resolversByType.end()) return kept->second.get();
    const Engine::TypeRegistry::TypeInfo* info = type ? Engine::TypeRegistry::Global().FindByType(*type) : nullptr;
    if (info == nullptr) {
        Engine::Log::Error("[Companion] the spawn resolver '" + typeName + "' of " + IdName(id) + " is not known");
        return nullptr;
    }
    try {
        std::unique_ptr<ICompanionSpawnResolver> resolver =
            Engine::TypeRegistry::Global().CreateAs<ICompanionSpawnResolver>(*info);
        // Reached only when creation succeeded. After a failure nothing is stored, and the next
        // attempt tries to create it again.
        return _resolversByType.emplace(id, std::move(resolver)).first->second.get();
    } catch (const Engine::TypeError& error) {
        Engine::Log::Error("[Companion] the spawn resolver '" + info->name + "' of " + IdName(id) +
                           " cannot be made: " + error.what());
        return nullptr;
    }
}

// Also run by the destructor, so it may run twice. The resolvers stay in the map and are then
// disposed again, which means their Dispose must tolerate a repeat.
void CompanionsSpawnModel::Dispose() {
    // The subscription goes first, so that no task change can start a spawn while the rest is
    // being taken down.
    _taskChanged = Engine::Subscription();
    _companionsTeleporters.clear();
    for (auto& entry : _resolversByType)
        if (auto* disposable = dynamic_cast<Brask::IDisposable*>(entry.second.get())) disposable->Dispose();
}

}  // namespace Tundralis::Gameplay::Companion
