#pragma once

namespace Tundralis {

// What a gameplay state needs of the cloud-save run model.
class ICloudSaveFlowStarter {
public:
    virtual ~ICloudSaveFlowStarter() = default;
    // Starts the asynchronous cloud-save flow without waiting for it.
    virtual void TryStartCloudFlow() = 0;
};

}  // namespace Tundralis
