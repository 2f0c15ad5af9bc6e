#pragma once

namespace Tundralis {
class IModelsHolder;
}

namespace Tundralis::CloudSave {

// The cloud-save section of the settings window: the window hands it the
// models of the state it opens in, and the section binds itself.
class ICloudSaveSettingsSection {
public:
    virtual ~ICloudSaveSettingsSection() = default;
    virtual void InitFromModels(IModelsHolder& models) = 0;
};

}  // namespace Tundralis::CloudSave
