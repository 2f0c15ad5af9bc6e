/*
 * Loads a locker's settings: whether it starts locked, which goals lock and unlock it, and how the
 * lock is applied.
 */
#include "expeditions/goals/ChunkGoalsObjectLocker.h"

#include "platform/core/FieldReader.h"
#include "tasks/core/EnumFields.h"

namespace Tundralis::Gameplay {

void ChunkGoalsObjectLocker::ReadFields(Engine::FieldReader& fields) {
    _lockAtInit = fields.Bool("_lockAtInit");
    // An absent key resets the id to the empty GUID, so a repeated read keeps no earlier goal.
    _goalCompletedToLock = fields.Has("_goalCompletedToLock") ? SerializableGuid(fields.String("_goalCompletedToLock"))
                                                              : SerializableGuid();
    _goalCompletedToUnlock = fields.Has("_goalCompletedToUnlock")
                                 ? SerializableGuid(fields.String("_goalCompletedToUnlock"))
                                 : SerializableGuid();
    _lockStrategy = Tasks::EnumFields::Read(fields, "_lockStrategy", LockByTaskStrategy::Deactivate);
}

}  // namespace Tundralis::Gameplay
