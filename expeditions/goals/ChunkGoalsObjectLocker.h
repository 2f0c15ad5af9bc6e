#pragma once

#include <utility>

#include "composition/taskobjects/LockByTaskStrategy.h"
#include "framework/SerializableGuid.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "player/world/ITaskObjectLocker.h"

namespace Tundralis::Gameplay {

// Locks a chunk's object until, or once, one of the chunk's goals is done.
// The goals are named by their settings' goal id (unset: no such goal).
class ChunkGoalsObjectLocker : public Engine::Component, public ITaskObjectLocker {
public:
    ENGINE_CLASS(ChunkGoalsObjectLocker, Component)
    void ReadFields(Engine::FieldReader& fields) override;

    bool LockAtInit() const { return _lockAtInit; }
    const SerializableGuid& GoalToLock() const { return _goalCompletedToLock; }
    const SerializableGuid& GoalToUnlock() const { return _goalCompletedToUnlock; }
    LockByTaskStrategy LockStrategy() const { return _lockStrategy; }

    void Setup(bool lockAtInit, SerializableGuid toLock, SerializableGuid toUnlock, LockByTaskStrategy strategy) {
        _lockAtInit = lockAtInit;
        _goalCompletedToLock = std::move(toLock);
        _goalCompletedToUnlock = std::move(toUnlock);
        _lockStrategy = strategy;
    }

private:
    bool _lockAtInit = false;
    SerializableGuid _goalCompletedToLock;
    SerializableGuid _goalCompletedToUnlock;
    LockByTaskStrategy _lockStrategy = LockByTaskStrategy::Deactivate;
};

}  // namespace Tundralis::Gameplay
