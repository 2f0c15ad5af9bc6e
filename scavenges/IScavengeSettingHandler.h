#pragma once

namespace Tundralis {

class IModelsHolder;
class IScavengeSetting;

// Applies one content setting of a scavenge level to the scene.
class IScavengeSettingHandler {
public:
    virtual ~IScavengeSettingHandler() = default;
    virtual void Init(const IScavengeSetting& setting, IModelsHolder& modelsHolder) = 0;
};

}  // namespace Tundralis
