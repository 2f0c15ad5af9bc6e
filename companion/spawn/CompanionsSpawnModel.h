#pragma once

#include <map>
#include <memory>
#include <vector>

#include "companion/Companion.h"
#include "companion/config/CompanionsSpawnConfig.h"
#include "expeditions/IDrivingCompanion.h"
#include "framework/IDisposable.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "spine/models/ModelBase.h"
#include "spine/settings/remote/FriendshipableObjectId.h"
#include "world/ICompanionsSpawnModel.h"
#include "world/cinematics/ICompanionsSpawnSwitch.h"

namespace Tundralis {
class IGameplaySessionTasks;
class IModelsHolder;
}  // namespace Tundralis

namespace Tundralis::Gameplay {
class Character;
}

namespace Tundralis::Gameplay::Companion {

class CompanionTeleporter;
class CompanionsConfigs;
class CompanionsSpawnData;
class ICompanionSpawnResolver;

// Brings each companion into the scene once the story task the remote spawn
// configuration names for it is completed: instantiates its template,
// initialises it with its tuning, runs its spawn resolver and announces it.
// A companion is never despawned here: it lives as long as the scene.
class CompanionsSpawnModel : public ModelBase,
                             public Brask::IDisposable,
                             public ICompanionsSpawnModel,
                             public ICompanionsSpawnSwitch,
                             public IDrivingCompanionSource {
public:
    static constexpr const char* NoSpawnDataError = "[Companion] no spawn data for {0}";
    static constexpr const char* NoConfigDataError = "[Companion] no config data for {0}";
    static constexpr const char* SpawnedInfo = "[Companion] {0} spawned";

    struct Collaborators {
        // The state's models, handed to the spawn resolvers.
        IModelsHolder* models = nullptr;
        IGameplaySessionTasks* session = nullptr;
        Gameplay::Character* character = nullptr;
        // The remote spawn list; the local lookup assets.
        CompanionsSpawnConfig spawnConfig;
        const CompanionsSpawnData* spawnData = nullptr;
        const CompanionsConfigs* configs = nullptr;
    };

    // Runs the spawn check at once: a companion whose task is already done spawns here.
    explicit CompanionsSpawnModel(Collaborators collaborators);
    ~CompanionsSpawnModel() override;

    Engine::Event<Companion&> CompanionSpawned;

    // The spawned companions, in spawn order.
    std::vector<Companion*> SpawnedCompanions() const;
    Companion* GetCompanion(FriendshipableObjectId id) override;
    Engine::Event<Companion&>* CompanionSpawnedEvent() override { return &CompanionSpawned; }
    IDrivingCompanion* GetDrivingCompanion() override { return GetCompanion(FriendshipableObjectId::DogCompanion); }

    bool Enabled() const { return _enabled; }
    // Shows or hides each spawned companion's renderer and switches its
    // behaviour tree; its state machine keeps ticking. Spawning goes on either way.
    void SetEnabled(bool enabled) override;

    void Dispose() override;

private:
    void VaildateCompanionsSpawn();
    void SpawnCompanion(const CompanionsSpawnConfig::SpawnConfig& config);
    ICompanionSpawnResolver* ResolverFor(FriendshipableObjectId id, const std::optional<std::type_index>& type,
                                         const std::string& typeName);

    Collaborators _c;
    std::map<FriendshipableObjectId, Engine::Ref<Companion>> _companionsById;
    std::vector<FriendshipableObjectId> _spawnOrder;
    std::map<FriendshipableObjectId, std::unique_ptr<ICompanionSpawnResolver>> _resolversByType;
    std::vector<Engine::Ref<CompanionTeleporter>> _companionsTeleporters;
    Engine::Subscription _taskChanged;
    bool _enabled = true;
};

}  // namespace Tundralis::Gameplay::Companion
