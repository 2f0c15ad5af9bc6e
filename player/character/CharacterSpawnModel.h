#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "framework/IDisposable.h"
#include "platform/async/Routine.h"
#include "platform/async/RoutineHandle.h"
#include "platform/core/Event.h"
#include "spine/models/ModelBase.h"

namespace Tundralis {
class CombatRemoteSettings;
}
namespace Tundralis::UI {
class IWorldSpaceUI;
}

namespace Tundralis::Gameplay {

class Character;
class ICharacterDeathProcessor;
class IPlayerFollowCamera;
class SpawnPointsSettings;

// Places the avatar when a gameplay state starts and after every death: at
// the spawn point of the latest finished task (or the expedition point),
// with its maximum health from the remote combat settings. The respawn runs
// one frame after the death animation ended. It takes nothing away on death.
class CharacterSpawnModel : public ModelBase, public Brask::IDisposable {
public:
    static inline const char* const MissingSpawnPointError =
        "Initial character spawn point is not set in the scene context.";

    // The story as the spawn rule reads it: the task GUIDs in order and the
    // current task's GUID (none once the chain is finished).
    struct StoryProgress {
        std::vector<std::string> taskGuids;
        std::optional<std::string> currentTaskGuid;
    };
    using StartRoutine = std::function<Engine::RoutineHandle(Engine::Routine)>;

    struct Collaborators {
        std::function<StoryProgress()> progress;
        const CombatRemoteSettings* combat = nullptr;
        UI::IWorldSpaceUI* worldSpaceUI = nullptr;
        IPlayerFollowCamera* camera = nullptr;
        // Where the one-frame respawn wait runs (the game root's routines).
        StartRoutine startRoutine;
    };

    // Spawns the avatar at once for the current task.
    CharacterSpawnModel(Character& character, SpawnPointsSettings* spawnPoints, Collaborators collaborators);
    ~CharacterSpawnModel() override;

    void SpawnCharacter(const StoryProgress& progress);
    void SpawnCharacterAt(const glm::vec3& position, const glm::quat& rotation);
    int GetMaxHp() const;
    // BaseCharacterHealth x HpPower, rounded half to even.
    static int MaxHpOf(float baseCharacterHealth, float hpPower);
    void Respawn();
    ICharacterDeathProcessor& DeathProcessor() const { return *_characterDeathProcessor; }

    void Dispose() override;

private:
    static Engine::Routine RespawnNextFrame(CharacterSpawnModel* self);
    void RespawnNow();
    void OnDeathCompleted();
    StoryProgress CurrentProgress() const;

    Character& _character;
    SpawnPointsSettings* _spawnPoints;
    Collaborators _collaborators;
    std::unique_ptr<ICharacterDeathProcessor> _characterDeathProcessor;
    Engine::Subscription _deathCompleted;
    Engine::RoutineHandle _respawn;
    bool _disposed = false;
};

}  // namespace Tundralis::Gameplay
