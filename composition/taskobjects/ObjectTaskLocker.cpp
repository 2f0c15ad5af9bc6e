/*
 * Loads a task locker's settings from authored data, taking the lock mode and strategy as text or
 * as a number. It decides nothing itself: TaskDependedObjectsModel reads the values and acts on
 * them.
 */
#include "composition/taskobjects/ObjectTaskLocker.h"

#include <nlohmann/json.hpp>

#include "platform/core/FieldReader.h"

namespace Tundralis {

namespace {

// A member name or its number; a name no member has fails the read.
template <typename E>
E ReadEnum(const Engine::FieldReader& fields, std::string_view field, E fallback) {
    const nlohmann::json* raw = fields.Raw(field);
    // A missing field and an explicit null mean the same: the fallback holds.
    if (raw == nullptr || raw->is_null()) return fallback;
    if (raw->is_string()) {
        const std::string text = raw->get<std::string>();
        for (const auto& member : Brask::EnumTraits<E>::Members)
            if (member.name == text) return member.value;
        fields.Fail(field, "'" + text + "' is no " + std::string(Brask::EnumTraits<E>::Name));
    }
    // A number is cast as it stands, without a look at the member table; the switches in
    // TaskDependedObjectsModel have a path for values outside it.
    return static_cast<E>(fields.Int(field, static_cast<int>(fallback)));
}

}  // namespace

void ObjectTaskLocker::ReadFields(Engine::FieldReader& fields) {
    _lockMode = ReadEnum(fields, "_lockMode", LockMode::UseIndex);
    _absoluteTaskNumberToUnlock = fields.Int("_absoluteTaskNumberToUnlock");
    // Unauthored, the object is never locked again.
    _absoluteTaskNumberToLock = fields.Int("_absoluteTaskNumberToLock", NeverLocked);
    _taskOnUnlock = fields.String("_taskOnUnlock");
    _taskToUnlock = fields.String("_taskToUnlock");
    _taskToLock = fields.String("_taskToLock");
    _lockStrategy = ReadEnum(fields, "_lockStrategy", LockByTaskStrategy::Deactivate);
}

}  // namespace Tundralis
