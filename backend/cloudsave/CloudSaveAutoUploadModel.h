#pragma once

#include <memory>

#include "backend/cloudsave/CloudTasks.h"
#include "framework/IDisposable.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/core/Event.h"
#include "spine/models/ModelBase.h"

namespace Tundralis {
class IStoreProductEvents;
struct StoreProduct;
}  // namespace Tundralis

namespace Tundralis::Gameplay::Expeditions {
class IExpeditionGoalChanges;
}

namespace Tundralis::CloudSave {

class ICloudSaveService;

// Keeps the cloud copy fresh: an upload every interval of real time (the
// first one interval after it is made) and one after every finalised store
// purchase. The service refuses quietly while signed out or unresolved.
class CloudSaveAutoUploadModel final : public ModelBase, public Brask::IDisposable {
public:
    static constexpr const char* SuccessMessage = "Cloud auto-save successfully invoked with {0} seconds delay";
    static constexpr const char* FailureMessage = "Cloud auto-save failed to be invoked with message : ";

    // Either may be missing: then nothing is uploaded / no purchase is followed.
    CloudSaveAutoUploadModel(ICloudSaveService* cloudSaveService, IStoreProductEvents* store, float interval);
    ~CloudSaveAutoUploadModel() override;

    void ProceedPurchaseCompletion(const StoreProduct& product);
    void Dispose() override;

private:
    Engine::Task<void> AutoSaveContinuouslyAsync(float interval);

    ICloudSaveService* _cloudSaveService;
    Engine::Subscription _purchaseFinalized;
    std::shared_ptr<Engine::CancellationTokenSource> _cancellation;
    CloudTasks _tasks;
};

// Uploads after every change of the displayed expedition goal (a model of
// the expedition state).
class ExpeditionCloudUploadModel final : public ModelBase, public Brask::IDisposable {
public:
    ExpeditionCloudUploadModel(Gameplay::Expeditions::IExpeditionGoalChanges* goalModel,
                               ICloudSaveService* cloudSaveService);
    ~ExpeditionCloudUploadModel() override;

    void HandleGoalChange();
    void Dispose() override;

private:
    Engine::Task<void> UploadAfterGoalChangeAsync();

    ICloudSaveService* _cloudSaveService;
    Engine::Subscription _goalChanged;
    CloudTasks _tasks;
};

}  // namespace Tundralis::CloudSave
