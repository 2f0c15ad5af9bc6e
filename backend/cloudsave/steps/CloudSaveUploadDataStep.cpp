/*
 * Entering the step marks the conflicts resolved first, then starts the upload as a task the step
 * holds; In() does not await its outcome.
 */
#include "backend/cloudsave/steps/CloudSaveUploadDataStep.h"

#include <exception>
#include <stdexcept>

#include "backend/cloudsave/CloudSaveData.h"
#include "backend/cloudsave/ICloudSaveService.h"

namespace Tundralis::CloudSave {

void CloudSaveUploadDataStep::In() {
    _data.IsConflictsResolved = true;
    _tasks.Start(InitialUploadAsync());
}

Engine::Task<void> CloudSaveUploadDataStep::InitialUploadAsync() {
    try {
        co_await _cloudSaveService.UploadAsync(true);
    } catch (const Engine::OperationCanceled&) {
        // Passed on unwrapped, so a cancellation does not read as a failed upload.
        throw;
    } catch (...) {
        std::throw_with_nested(std::runtime_error("Initial cloud upload failed."));
    }
}

}  // namespace Tundralis::CloudSave
