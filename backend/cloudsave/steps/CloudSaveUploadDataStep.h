#pragma once

#include "backend/cloudsave/CloudTasks.h"
#include "backend/cloudsave/steps/ICloudSaveStep.h"

namespace Tundralis::CloudSave {

class CloudSaveData;
class ICloudSaveService;

// The first upload of a device: the local save counts as reconciled and goes
// to the cloud.
class CloudSaveUploadDataStep final : public ICloudSaveStep {
public:
    CloudSaveUploadDataStep(ICloudSaveService& cloudSaveService, CloudSaveData& data)
        : _cloudSaveService(cloudSaveService), _data(data) {}

    void In() override;
    void Out() override {}

private:
    Engine::Task<void> InitialUploadAsync();

    ICloudSaveService& _cloudSaveService;
    CloudSaveData& _data;
    CloudTasks _tasks;
};

}  // namespace Tundralis::CloudSave
