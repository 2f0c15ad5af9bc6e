#pragma once

#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/async/CancellationToken.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/OrderedMap.h"

namespace Engine {
class GameObject;
class Template;
class Transform;
}  // namespace Engine

namespace Tundralis::Gameplay::Enemies {

class Enemy;

// The scene's enemy instances per enemy sub-type. Field `_templates`: a list
// of {"_enemyType": sub-type class, "_enemyTemplate": template name}.
// Released instances are deactivated and kept under the pool; nothing is
// destroyed, and the total only grows.
class EnemiesPool : public Engine::Component {
public:
    ENGINE_CLASS(EnemiesPool, Component)

    struct EnemyTypeTemplatePair {
        std::optional<std::type_index> EnemyType;
        std::string EnemyTypeName;
        const Engine::Template* EnemyTemplate = nullptr;
    };

    void ReadFields(Engine::FieldReader& fields) override;
    void OnDestroy() override;
    // For pools made by code; before Init.
    void AddTemplate(std::type_index enemyType, const Engine::Template& enemyTemplate);

    // Once: n deactivated copies per sub-type, in authored order, and `spares`
    // more per sub-type kept apart: the copy TryGet makes when none is free is
    // taken from those while they last, so it is not built in the frame that
    // asks. Spares are never handed out before the free instances and are not
    // counted or listed as inactive.
    void Init(int itemsCountToPrewarm, int spares = 0);
    bool IsInitialized() const { return _isInitialized; }
    bool IsDestroyed() const { return _isDestroyed; }
    // Cancelled when the pool's object is destroyed.
    Engine::CancellationToken DestroyToken() const { return _destroyed.Token(); }

    // The instance of the sub-type free longest (a new copy when none is free),
    // still deactivated; null (logged) before Init or when the copy is no T.
    // std::invalid_argument for a sub-type without a template.
    template <typename T>
    T* TryGet(std::type_index subType) {
        Enemy* enemy = TryGetEnemy(subType, typeid(T), [](Enemy* e) { return dynamic_cast<T*>(e) != nullptr; });
        return enemy != nullptr ? dynamic_cast<T*>(enemy) : nullptr;
    }
    template <typename T>
    void Release(T* instance) {
        ReleaseEnemy(instance);
    }
    // Emptied, then every inactive instance, sub-type after sub-type.
    // Brask::ArgumentNullError "result" for a missing list.
    void GetInactiveEnemies(std::vector<Enemy*>* result) const;
    // Under the pool, at the world origin, unrotated, unit scale.
    void ResetTransform(Engine::Transform& node);

    int ActiveCount(std::type_index subType) const;
    int InactiveCount(std::type_index subType) const;
    int SpareCount(std::type_index subType) const;

private:
    using List = std::vector<Engine::Ref<Enemy>>;

    Enemy* TryGetEnemy(std::type_index subType, std::type_index wanted, bool (*isWanted)(Enemy*));
    void ReleaseEnemy(Enemy* instance);
    Engine::GameObject* CreateCopy(const Engine::Template& enemyTemplate);
    // The oldest spare of the sub-type still alive, or null.
    Engine::GameObject* TakeSpare(std::type_index subType);

    std::vector<EnemyTypeTemplatePair> _templates;
    Engine::OrderedMap<std::type_index, const Engine::Template*> _prototypesByType;
    Engine::OrderedMap<std::type_index, List> _activeObjects;
    Engine::OrderedMap<std::type_index, List> _inactiveObjects;
    Engine::OrderedMap<std::type_index, List> _spares;
    Engine::CancellationTokenSource _destroyed;
    bool _isDestroyed = false;
    bool _isInitialized = false;
};

}  // namespace Tundralis::Gameplay::Enemies
