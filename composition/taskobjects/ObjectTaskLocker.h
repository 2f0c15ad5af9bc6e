#pragma once

#include <string>

#include "composition/taskobjects/LockByTaskStrategy.h"
#include "composition/taskobjects/LockMode.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "player/world/ITaskObjectLocker.h"

namespace Tundralis {

// The designer-set story lock of an object. Scene components cannot hold
// asset references, so the task fields hold the task's GUID (its "_id"); an
// empty text means not set. Modes and strategies are read by name or number.
class ObjectTaskLocker : public Engine::Component, public ITaskObjectLocker {
public:
    ENGINE_CLASS(ObjectTaskLocker, Component)
    static constexpr int NeverLocked = 2147483647;
    void ReadFields(Engine::FieldReader& fields) override;

    LockMode LockModeType() const { return _lockMode; }
    void SetLockModeType(LockMode mode) { _lockMode = mode; }
    int AbsoluteTaskNumberToUnlock() const { return _absoluteTaskNumberToUnlock; }
    void SetAbsoluteTaskNumberToUnlock(int number) { _absoluteTaskNumberToUnlock = number; }
    int AbsoluteTaskNumberToLock() const { return _absoluteTaskNumberToLock; }
    void SetAbsoluteTaskNumberToLock(int number) { _absoluteTaskNumberToLock = number; }
    const std::string& TaskOnUnlock() const { return _taskOnUnlock; }
    void SetTaskOnUnlock(std::string guid) { _taskOnUnlock = std::move(guid); }
    const std::string& TaskToUnlock() const { return _taskToUnlock; }
    void SetTaskToUnlock(std::string guid) { _taskToUnlock = std::move(guid); }
    const std::string& TaskToLock() const { return _taskToLock; }
    void SetTaskToLock(std::string guid) { _taskToLock = std::move(guid); }
    LockByTaskStrategy GetLockStrategy() const { return _lockStrategy; }
    void SetLockStrategy(LockByTaskStrategy strategy) { _lockStrategy = strategy; }

private:
    LockMode _lockMode = LockMode::UseIndex;
    int _absoluteTaskNumberToUnlock = 0;
    int _absoluteTaskNumberToLock = NeverLocked;
    std::string _taskOnUnlock;
    std::string _taskToUnlock;
    std::string _taskToLock;
    LockByTaskStrategy _lockStrategy = LockByTaskStrategy::Deactivate;
};

}  // namespace Tundralis
