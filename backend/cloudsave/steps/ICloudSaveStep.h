#pragma once

namespace Tundralis::CloudSave {

// One step of the cloud-save flow after the session is in place.
class ICloudSaveStep {
public:
    virtual ~ICloudSaveStep() = default;
    virtual void In() = 0;
    virtual void Out() = 0;
};

}  // namespace Tundralis::CloudSave
