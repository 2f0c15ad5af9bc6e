#pragma once

#include <optional>

#include "backend/cloudsave/CloudSaveControlData.h"
#include "framework/save/DataByGroups.h"
#include "platform/async/Task.h"

namespace Tundralis::CloudSave {

// The cloud save as its users see it: the whole local save moved to and from
// the back end as one storage object, the conflict flags beside it, and the
// comparisons the flow asks. Every answer continues on the frame loop.
class ICloudSaveService {
public:
    virtual ~ICloudSaveService() = default;

    // The settings asset enables cloud save and the device is online.
    virtual Engine::Task<bool> IsCloudSaveEnabled() = 0;
    // True when the cloud save was handed to the saving model (which reloads the game).
    virtual Engine::Task<bool> DownloadAsync() = 0;
    // The cloud snapshot, or nothing when there is none or it cannot be read.
    virtual Engine::Task<std::optional<Brask::DataByGroups>> GetCloudData() = 0;
    // Writes the local save to the cloud. Signed out or with conflicts
    // unresolved it fails when exceptionExpected, else it does nothing; a
    // write the back end rejects always fails.
    virtual Engine::Task<void> UploadAsync(bool exceptionExpected) = 0;
    // As UploadAsync(true), except that a service may answer a refusal
    // (signed out, conflicts unresolved) with its text, which lives as long
    // as the service, instead of throwing it; null once written. A periodic
    // caller so logs a refusal without an exception each time.
    virtual Engine::Task<const char*> TryUploadAsync() {
        co_await UploadAsync(true);
        co_return nullptr;
    }
    // The refusal TryUploadAsync would answer, when it is known without
    // waiting (signed out), said as TryUploadAsync says it; else null. A
    // periodic caller signed out then starts no task at all.
    virtual const char* ImmediateUploadRefusal() { return nullptr; }
    virtual Engine::Task<bool> HasCloudSaveAsync() = 0;
    // The cloud has strictly more play time / more completed tasks than the
    // local save. A snapshot without the compared group fails.
    virtual Engine::Task<bool> IsCloudHasMorePlaytimeAsync() = 0;
    virtual Engine::Task<bool> HasCloudMorePassedQuestsAsync() = 0;
    virtual Engine::Task<bool> IsUserExists() = 0;
    // The control record; a missing one is written as resolved and answered so.
    virtual Engine::Task<CloudSaveControlData> GetCloudSaveControlData() = 0;
    virtual Engine::Task<void> SetConflictsResolved(bool isResolved) = 0;
};

}  // namespace Tundralis::CloudSave
