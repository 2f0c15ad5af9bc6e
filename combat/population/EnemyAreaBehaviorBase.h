#pragma once

#include "combat/population/EnemyArea.h"
#include "combat/population/IEnemyAreaBehavior.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Tundralis::Gameplay::Enemies::Areas {


// The base of the area behaviours: the area on the same object and the models while initialised.
class EnemyAreaBehaviorBase : public Engine::Component, public IEnemyAreaBehavior {
public:
    ENGINE_CLASS(EnemyAreaBehaviorBase, Component)

    void ReadFields(Engine::FieldReader& fields) override;

    EnemyArea* Area() const;
    void SetArea(EnemyArea* area) { _enemyArea = area; }

    void Initialize(IModelsHolder& models) override { _models = &models; }
    void Dispose() override { _models = nullptr; }

protected:
    IModelsHolder* Models() const { return _models; }

private:
    Engine::Ref<EnemyArea> _enemyArea;
    IModelsHolder* _models = nullptr;
};

}  // namespace Tundralis::Gameplay::Enemies::Areas
