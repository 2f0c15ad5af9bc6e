#pragma once

#include "platform/core/ClassBase.h"
#include "platform/physics/ITriggerListener.h"
#include "spine/models/ModelsAccessibleComponent.h"

namespace Tundralis::Gameplay::Enemies {

class Enemy;

// A trigger across a horde's way: an enemy that walks in while traversing
// has its traversal ended at once, then the variant decides what it does.
class EnemiesDestinationTraversingBlocker : public ModelsAccessibleComponent, public Engine::ITriggerListener {
public:
    ENGINE_CLASS(EnemiesDestinationTraversingBlocker, ModelsAccessibleComponent)
    void OnTriggerEnter(Engine::Collider& other) override;

protected:
    virtual void OnTraversingEnded(Enemy& enemy) = 0;
};

}  // namespace Tundralis::Gameplay::Enemies
