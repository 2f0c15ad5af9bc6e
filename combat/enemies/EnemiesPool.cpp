/*
 * Recycles enemies through lists kept per sub-type: free, in use and spare. Templates must be in
 * place before Init, which fills the free and spare lists. A request moves the front of the free
 * list to the active one, topping it up from a spare or a new copy when empty, and a release
 * appends to the back, so instances are reused in the order they came back. Once the pool is
 * destroyed, releases are ignored.
 */
#include "combat/enemies/EnemiesPool.h"

#include <algorithm>
#include <stdexcept>

#include <glm/gtc/quaternion.hpp>

#include "combat/enemies/Enemy.h"
#include "combat/spawn/SpawnTypes.h"
#include "framework/ArgumentError.h"
#include "framework/BraskLogger.h"
#include "framework/SerializableType.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Template.h"

namespace Tundralis::Gameplay::Enemies {

using EntitiesSpawnSystem::SpawnTypeName;

void EnemiesPool::ReadFields(Engine::FieldReader& fields) {
    _templates.clear();
    for (std::size_t i = 0, n = fields.ArraySize("_templates"); i < n; ++i) {
        const Engine::FieldReader entry = fields.Element("_templates", i);
        EnemyTypeTemplatePair pair;
        pair.EnemyTypeName = entry.String("_enemyType");
        // The name is kept beside the resolved type so that Init can still report an entry whose
        // type was not found.
        pair.EnemyType = SerializableType::GetTypeFromStr(pair.EnemyTypeName);
        pair.EnemyTemplate = entry.TemplateRef("_enemyTemplate");
        _templates.push_back(std::move(pair));
    }
}

void EnemiesPool::OnDestroy() {
    // Set before the cancellation, so a release made in response to it already finds the pool
    // closed.
    _isDestroyed = true;
    _destroyed.Cancel();
}

void EnemiesPool::AddTemplate(std::type_index enemyType, const Engine::Template& enemyTemplate) {
    _templates.push_back({enemyType, SpawnTypeName(enemyType), &enemyTemplate});
}

// The copy is in no list yet: the caller must either store it or destroy it.
Engine::GameObject* EnemiesPool::CreateCopy(const Engine::Template& enemyTemplate) {
    Engine::GameObject* copy = Engine::Instantiate(enemyTemplate, GetTransform());
    copy->SetName(enemyTemplate.GetName());
    copy->SetActive(false);
    copy->GetTransform().SetLocalPosition(glm::vec3(0.0f));
    return copy;
}

Engine::GameObject* EnemiesPool::TakeSpare(std::type_index subType) {
    auto found = _spares.find(subType);
    if (found == _spares.end()) return nullptr;
    List& spares = found->second;
    // A spare destroyed from outside is gone for good, like a free instance.
    std::erase_if(spares, [](const Engine::Ref<Enemy>& e) { return !e; });
    if (spares.empty()) return nullptr;
    Engine::GameObject* object = spares.front()->GetGameObject();
    // The spare leaves its list here, so the caller has to place it in another list or destroy it.
    spares.erase(spares.begin());
    return object;
}

void EnemiesPool::Init(int itemsCountToPrewarm, int spares) {
    // Later calls change nothing, even with other counts.
    if (_isInitialized) return;
    for (const EnemyTypeTemplatePair& pair : _templates) {
        if (!pair.EnemyType || pair.EnemyTemplate == nullptr) {
            Brask::BraskLogger::LogError("The enemy pool " + GetName() + " has an entry without sub-type or template ('" +
                                         pair.EnemyTypeName + "'); it is skipped.");
            continue;
        }
        // A sub-type listed twice keeps its first template.
        if (!_prototypesByType.insert(*pair.EnemyType, pair.EnemyTemplate).second) {
            Brask::BraskLogger::LogError("The enemy sub-type " + SpawnTypeName(*pair.EnemyType) +
                                         " is listed twice in the pool " + GetName() + "; the first template is kept.");
            continue;
        }
        // With two valid sub-types, Init(3, 2) builds ten copies: six free and four spare. A count
        // of zero or less leaves the list empty, and copies are then made on request.
        List& inactive = _inactiveObjects[*pair.EnemyType];
        for (int i = 0; i < itemsCountToPrewarm; ++i) {
            Engine::GameObject* copy = CreateCopy(*pair.EnemyTemplate);
            // A template without an enemy adds nothing to hand out; its requests fail later.
            if (auto* enemy = copy->GetComponent<Enemy>()) inactive.emplace_back(enemy);
            else Engine::Destroy(copy);
        }
        List& spare = _spares[*pair.EnemyType];
        for (int i = 0; i < spares; ++i) {
            Engine::GameObject* copy = CreateCopy(*pair.EnemyTemplate);
            if (auto* enemy = copy->GetComponent<Enemy>()) spare.emplace_back(enemy);
            else Engine::Destroy(copy);
        }
    }
    // Set even when entries were skipped; a request for a sub-type that got no template throws
    // instead of returning null.
    _isInitialized = true;
}

Enemy* EnemiesPool::TryGetEnemy(std::type_index subType, std::type_index wanted, bool (*isWanted)(Enemy*)) {
    if (!_isInitialized) {
        Brask::BraskLogger::LogError("An attempt to use pool " + GetName() + " before initialization completed.");
        return nullptr;
    }
    auto prototype = _prototypesByType.find(subType);
    if (prototype == _prototypesByType.end())
        throw std::invalid_argument("The enemy pool " + GetName() + " has no template for " + SpawnTypeName(subType));
    List& inactive = _inactiveObjects[subType];
    // Instances destroyed from outside are gone for good.
    std::erase_if(inactive, [](const Engine::Ref<Enemy>& e) { return !e; });
    if (inactive.empty()) {
        // Spares come first because taking one avoids instantiating during the request.
        Engine::GameObject* object = TakeSpare(subType);
        if (object == nullptr) object = CreateCopy(*prototype->second);
        Enemy* copy = object->GetComponent<Enemy>();
        // A copy that cannot serve the request is destroyed before it enters any list, so a failed
        // request leaves nothing behind to be handed out later.
        if (copy == nullptr || !isWanted(copy)) {
            Brask::BraskLogger::LogError("Casting " + object->GetName() + " to " + SpawnTypeName(wanted) +
                                         " is not possible.");
            Engine::Destroy(object);
            return nullptr;
        }
        // The new copy passes through the free list, so both paths share the hand-out code below.
        inactive.emplace_back(copy);
    }
    // If A was released before B, A is handed out first.
    Enemy* enemy = inactive.front().Get();
    inactive.erase(inactive.begin());
    // Filed under the requested sub-type, while ReleaseEnemy searches under the instance's own
    // EnemyType(); the two must match for the enemy to be accepted back.
    _activeObjects[subType].emplace_back(enemy);
    return enemy;
}

// Accepts only an instance found in the active list of its sub-type. A second release of the same
// enemy therefore logs an error and changes nothing, which keeps one instance from being listed as
// free twice and handed to two users.
void EnemiesPool::ReleaseEnemy(Enemy* instance) {
    if (_isDestroyed || instance == nullptr) return;
    std::optional<std::type_index> subType = instance->EnemyType();
    List* active = nullptr;
    if (subType) {
        auto found = _activeObjects.find(*subType);
        if (found != _activeObjects.end()) active = &found->second;
    }
    auto held = active != nullptr ? std::find_if(active->begin(), active->end(),
                                                 [instance](const Engine::Ref<Enemy>& e) { return e.Get() == instance; })
                                  : List::iterator();
    // The null test must come first: without an active list, held is a default iterator that may
    // not be compared.
    if (active == nullptr || held == active->end()) {
        Brask::BraskLogger::LogError("An attempt to release object " + instance->GetGameObject()->GetName() +
                                     " to pool, which is already released or is not under control of pool " + GetName());
        return;
    }
    // Deactivated before the move, so the enemy is not seen active at the origin.
    instance->GetGameObject()->SetActive(false);
    ResetTransform(instance->transform());
    active->erase(held);
    _inactiveObjects[*subType].emplace_back(instance);
}

void EnemiesPool::ResetTransform(Engine::Transform& node) {
    // The parent is set first, so the pose written afterwards is the final one. Position is in
    // world space here but local in CreateCopy: with the pool at (10, 0, 0), a new copy sits at
    // (10, 0, 0) and a released one at (0, 0, 0).
    node.SetParent(GetTransform());
    node.SetPosition(glm::vec3(0.0f));
    node.SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    node.SetLocalScale(glm::vec3(1.0f));
}

void EnemiesPool::GetInactiveEnemies(std::vector<Enemy*>* result) const {
    if (result == nullptr) throw Brask::ArgumentNullError("result");
    // Cleared before filling, so a reused list keeps no enemies from an earlier call.
    result->clear();
    for (const auto& [type, list] : _inactiveObjects)
        for (const Engine::Ref<Enemy>& enemy : list)
            if (enemy) result->push_back(enemy.Get());
}

int EnemiesPool::ActiveCount(std::type_index subType) const {
    // A sub-type the pool does not know counts as zero here, whereas requesting one throws.
    auto found = _activeObjects.find(subType);
    return found == _activeObjects.end() ? 0 : static_cast<int>(found->second.size());
}

// Counts entries, including those whose enemy was destroyed elsewhere, until the next request for
// the sub-type prunes them. With three entries and one destroyed, this gives 3 while
// GetInactiveEnemies lists two.
int EnemiesPool::InactiveCount(std::type_index subType) const {
    auto found = _inactiveObjects.find(subType);
    return found == _inactiveObjects.end() ? 0 : static_cast<int>(found->second.size());
}

// Destroyed spares likewise count until TakeSpare next runs for the sub-type.
int EnemiesPool::SpareCount(std::type_index subType) const {
    auto found = _spares.find(subType);
    return found == _spares.end() ? 0 : static_cast<int>(found->second.size());
}

}  // namespace Tundralis::Gameplay::Enemies
