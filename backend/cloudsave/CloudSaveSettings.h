#pragma once

#include "platform/assets/ScriptableObject.h"
#include "platform/core/ClassBase.h"

namespace Tundralis::CloudSave {

// The cloud save's settings asset of the local settings collection: whether
// the settings window offers it, and the seconds between periodic uploads.
class CloudSaveSettings : public Engine::ScriptableObject {
public:
    ENGINE_CLASS(CloudSaveSettings, ScriptableObject)
    static constexpr const char* kTypeName = "Tundralis.CloudSave.CloudSaveSettings";
    // Below it a periodic upload would hammer the back end.
    static constexpr float MinUploadInterval = 10.0f;

    bool IsCloudSaveEnabled() const { return _isCloudSaveEnabled; }
    float CloudSaveUploadInterval() const { return _cloudSaveUploadInterval; }
    void SetIsCloudSaveEnabled(bool enabled) { _isCloudSaveEnabled = enabled; }
    // Kept at MinUploadInterval or more (a bad or absurd value gets the minimum).
    void SetCloudSaveUploadInterval(float seconds);

    void ReadFields(Engine::FieldReader& fields) override;

private:
    bool _isCloudSaveEnabled = false;
    float _cloudSaveUploadInterval = 300.0f;
};

}  // namespace Tundralis::CloudSave
