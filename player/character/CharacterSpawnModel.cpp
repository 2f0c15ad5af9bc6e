/*
 * Puts the avatar into the world at construction and again after a death. The constructor spawns
 * at once and then listens for the end of the death animation; that event hides the health bar and
 * hands over to the death processor, which holds Respawn as its callback. Respawn starts a routine
 * that waits a frame and then places the avatar on the death spot or by story progress, telling
 * the camera how far it jumped. The routine and both callbacks hold this object by plain pointer,
 * so Dispose has to end them before it goes.
 */
#include "player/character/CharacterSpawnModel.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/physics/CharacterController.h"
#include "player/IPlayerFollowCamera.h"
#include "player/IWorldSpaceUI.h"
#include "player/character/Character.h"
#include "player/character/CharacterSpawnPoint.h"
#include "player/character/DefaultCharacterDeathProcessor.h"
#include "player/character/Health.h"
#include "player/character/SpawnPointsSettings.h"
#include "spine/settings/remote/CombatRemoteSettings.h"

namespace Tundralis::Gameplay {

CharacterSpawnModel::CharacterSpawnModel(Character& character, SpawnPointsSettings* spawnPoints,
                                         Collaborators collaborators)
    : _character(character), _spawnPoints(spawnPoints), _collaborators(std::move(collaborators)) {
    SpawnCharacter(CurrentProgress());
    _characterDeathProcessor = std::make_unique<DefaultCharacterDeathProcessor>([this] { Respawn(); });
    _deathCompleted = Engine::Subscription(_character.OnDeathCompleted, [this] { OnDeathCompleted(); });
}

CharacterSpawnModel::~CharacterSpawnModel() { Dispose(); }

void CharacterSpawnModel::Dispose() {
    // Runs its body once, as the destructor calls it again after an explicit Dispose.
    if (_disposed) return;
    _disposed = true;
    _deathCompleted = Engine::Subscription();
    _respawn.Stop();
    if (_characterDeathProcessor) _characterDeathProcessor->Dispose();
}

CharacterSpawnModel::StoryProgress CharacterSpawnModel::CurrentProgress() const {
    return _collaborators.progress ? _collaborators.progress() : StoryProgress{};
}

void CharacterSpawnModel::SpawnCharacter(const StoryProgress& progress) {
    CharacterSpawnPoint* initial = _spawnPoints != nullptr ? _spawnPoints->InitialSpawnPoint() : nullptr;
    if (initial == nullptr) {
        Engine::Log::Error(MissingSpawnPointError);
        // With no initial point the avatar is only activated where it stands; SpawnCharacterAt,
        // and with it Init, is not reached.
        _character.GetGameObject()->SetActive(true);
        return;
    }
    CharacterSpawnPoint* point = initial;
    const auto& pairs = _spawnPoints->SpawnPoints();
    if (!pairs.empty()) {
        // Walks the finished tasks in order, and the last one with a usable point wins. With tasks
        // A, B, C, the current task C and points bound to A and C, A sets its point, B has none
        // and keeps it, and the walk stops before C: the avatar lands at A's point. Without a
        // current task the whole chain counts.
        for (const std::string& guid : progress.taskGuids) {
            if (progress.currentTaskGuid && guid == *progress.currentTaskGuid) break;
            for (const TaskSpawnPointPair& pair : pairs) {
                if (pair._taskSettings != guid) continue;
                // A pair whose point is not there leaves the earlier choice standing. The first
                // pair of a task decides, as the search ends with it either way.
                if (CharacterSpawnPoint* bound = pair._spawnPoint.Get()) point = bound;
                break;
            }
        }
    }
    // Checked last, so an expedition point overrides whatever the story chose.
    if (CharacterSpawnPoint* expedition = _spawnPoints->ExpeditionSpawnPoint()) point = expedition;
    const Engine::Transform& transform = *point->GetTransform();
    SpawnCharacterAt(transform.GetPosition(), transform.GetRotation());
}

void CharacterSpawnModel::SpawnCharacterAt(const glm::vec3& position, const glm::quat& rotation) {
    Engine::CharacterController* controller = _character.CharacterController();
    // The controller is off while the transform is written directly, and comes back on only after
    // Init has run at the new place.
    if (controller != nullptr) controller->SetEnabled(false);
    _character.GetTransform()->SetPositionAndRotation(position, rotation);
    _character.Init(static_cast<float>(GetMaxHp()), _collaborators.worldSpaceUI);
    if (controller != nullptr) controller->SetEnabled(true);
    _character.TestTriggerEnterManual();
    _character.GetGameObject()->SetActive(true);
}

int CharacterSpawnModel::MaxHpOf(float baseCharacterHealth, float hpPower) {
    // nearbyint follows the current rounding mode, by default half to even: 50 x 1.25 = 62.5 gives
    // 62, and 50 x 1.75 = 87.5 gives 88.
    return static_cast<int>(std::nearbyint(baseCharacterHealth * hpPower));
}

int CharacterSpawnModel::GetMaxHp() const {
    if (_collaborators.combat != nullptr)
        return MaxHpOf(_collaborators.combat->BaseCharacterHealth(), _collaborators.combat->HpPower());
    // Without the remote section the avatar keeps its authored maximum.
    const Health* health = _character.HealthComponent();
    return health != nullptr ? static_cast<int>(std::nearbyint(health->Max())) : 0;
}

void CharacterSpawnModel::OnDeathCompleted() {
    if (_collaborators.worldSpaceUI != nullptr)
        if (UI::IWorldSpaceUIOwner* owner = _character.WorldSpaceUIOwner())
            _collaborators.worldSpaceUI->HideCharacterHealthBar(*owner);
    _characterDeathProcessor->HandleDeath(_character);
}

void CharacterSpawnModel::Respawn() {
    if (!_collaborators.startRoutine) {
        Engine::Log::Error("Character respawn needs a routine host");
        return;
    }
    // The handle is kept so that Dispose can stop a respawn still waiting for its frame.
    _respawn = _collaborators.startRoutine(RespawnNextFrame(this));
}

Engine::Routine CharacterSpawnModel::RespawnNextFrame(CharacterSpawnModel* self) {
    co_yield nullptr;
    self->RespawnNow();
}

void CharacterSpawnModel::RespawnNow() {
    Engine::Transform& transform = *_character.GetTransform();
    // Taken before the spawn moves the transform, since the camera needs the difference: from (10,
    // 0, 5) to (2, 0, 5) it is told (-8, 0, 0).
    const glm::vec3 before = transform.GetPosition();
    if (_characterDeathProcessor->ShouldRespawnAtDeathSpot()) SpawnCharacterAt(before, transform.GetRotation());
    else SpawnCharacter(CurrentProgress());
    if (_collaborators.camera != nullptr) _collaborators.camera->OnTargetObjectWarped(transform.GetPosition() - before);
}

}  // namespace Tundralis::Gameplay
