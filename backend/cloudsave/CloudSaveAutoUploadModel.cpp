/*
 * Starts cloud uploads from a repeating timer and from finalised purchases in one model, and from
 * goal changes in the other. The event handlers only start a task in the model's own task
 * collection and return without waiting for the upload. The timer loop logs how each round ended
 * and carries on after a failure, until it is cancelled. Disposal also runs from the destructors,
 * so it has to tolerate a second call.
 */
#include "backend/cloudsave/CloudSaveAutoUploadModel.h"

#include <exception>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "backend/cloudsave/ICloudSaveService.h"
#include "expeditions/IExpeditionGoalChanges.h"
#include "platform/async/Delay.h"
#include "platform/core/Log.h"
#include "shop/IStoreProductEvents.h"

namespace Tundralis::CloudSave {

namespace {

// The classic locale keeps the decimal point a "." whatever the global locale is. Default
// formatting drops trailing zeros: 300.0f gives "300" and 2.5f gives "2.5".
std::string IntervalText(float interval) {
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << interval;
    return text.str();
}

}  // namespace

CloudSaveAutoUploadModel::CloudSaveAutoUploadModel(ICloudSaveService* cloudSaveService, IStoreProductEvents* store,
                                                   float interval)
    : _cloudSaveService(cloudSaveService), _cancellation(std::make_shared<Engine::CancellationTokenSource>()) {
    if (store != nullptr)
        _purchaseFinalized = Engine::Subscription(store->OnPurchaseFinalized(),
                                                  [this](const StoreProduct& product) { ProceedPurchaseCompletion(product); });
    // The loop uses the service without a null check, so it may start only when there is one.
    if (_cloudSaveService != nullptr) _tasks.Start(AutoSaveContinuouslyAsync(interval));
}

CloudSaveAutoUploadModel::~CloudSaveAutoUploadModel() { Dispose(); }

void CloudSaveAutoUploadModel::ProceedPurchaseCompletion(const StoreProduct&) {
    if (_cloudSaveService != nullptr) _tasks.Start(_cloudSaveService->UploadAsync(false));
}

Engine::Task<void> CloudSaveAutoUploadModel::AutoSaveContinuouslyAsync(float interval) {
    // The coroutine keeps its own reference, so the token source lives as long as the loop that
    // reads it.
    const std::shared_ptr<Engine::CancellationTokenSource> source = _cancellation;
    const std::string success = [interval] {
        std::string text = SuccessMessage;
        text.replace(text.find("{0}"), 3, IntervalText(interval));
        return text;
    }();
    // A refusal repeats every interval while signed out: its line is made once.
    std::string refusalLine = FailureMessage;
    const std::size_t refusalAt = refusalLine.size();
    refusalLine.reserve(refusalAt + 96);
    while (!source->IsCancellationRequested()) {
        co_await Engine::Delay(interval, Engine::DelayClock::Unscaled, source->Token());
        // Declared inside the loop so that no failure or refusal carries over from the round
        // before.
        std::exception_ptr failure;
        const char* refusal = nullptr;
        try {
            // Null means the upload may go ahead. A refusal known at once saves starting the
            // upload, which can still refuse by its own result.
            refusal = _cloudSaveService->ImmediateUploadRefusal();
            if (refusal == nullptr) refusal = co_await _cloudSaveService->TryUploadAsync();
        } catch (const Engine::OperationCanceled&) {
            // Cancellation has to leave the loop; the catch-all below would log it as a failed
            // upload and go on.
            throw;
        } catch (...) {
            failure = std::current_exception();
        }
        if (failure) {
            Engine::Log::Warning(FailureMessage + CloudTasks::Describe(failure));
        } else if (refusal != nullptr) {
            // Compares only the part after the fixed prefix and rewrites it when the reason
            // changes. That part starts empty, so the first reason is written in and repeats of it
            // reuse the line.
            if (std::string_view(refusalLine).substr(refusalAt) != refusal) refusalLine.replace(refusalAt, std::string::npos, refusal);
            Engine::Log::Warning(refusalLine);
        } else {
            Engine::Log::Info(success);
        }
    }
}

void CloudSaveAutoUploadModel::Dispose() {
    _purchaseFinalized = Engine::Subscription();
    // This reaches the timer loop only: uploads started by a purchase are not given the token.
    if (_cancellation != nullptr) _cancellation->Cancel();
}

ExpeditionCloudUploadModel::ExpeditionCloudUploadModel(Gameplay::Expeditions::IExpeditionGoalChanges* goalModel,
                                                       ICloudSaveService* cloudSaveService)
    : _cloudSaveService(cloudSaveService) {
    if (goalModel != nullptr)
        _goalChanged = Engine::Subscription(goalModel->GoalViewModelChangedEvent(),
                                            [this](const auto&) { HandleGoalChange(); });
}

ExpeditionCloudUploadModel::~ExpeditionCloudUploadModel() { Dispose(); }

void ExpeditionCloudUploadModel::HandleGoalChange() {
    if (_cloudSaveService != nullptr) _tasks.Start(UploadAfterGoalChangeAsync());
}

Engine::Task<void> ExpeditionCloudUploadModel::UploadAfterGoalChangeAsync() {
    try {
        co_await _cloudSaveService->UploadAsync(false);
    } catch (const Engine::OperationCanceled&) {
        // Passed on unwrapped, so that whoever awaits the task can still tell a cancellation by
        // its type.
        throw;
    } catch (...) {
        // The nested exception keeps the original cause beside the trigger named here.
        std::throw_with_nested(std::runtime_error("Goal-change cloud upload failed."));
    }
}

void ExpeditionCloudUploadModel::Dispose() { _goalChanged = Engine::Subscription(); }

}  // namespace Tundralis::CloudSave
