#pragma once

#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "spine/models/ModelDataBase.h"
#include "spine/scenes/Scene.h"

namespace Tundralis::Gameplay {

class SingleEnterTrigger;

// The once-only triggers of the scene (group 31), one boolean per trigger
// under "SingleEnterTrigger_<scene>_<guid>".
class SingleEnterTriggerModelData final : public ModelDataBase {
public:
    static inline const char* const NotABooleanMessage = "[SingleEnterTriggerModel] Saved value is not a boolean, false used: ";

    // Takes the triggers registered now; later ones are not tracked.
    SingleEnterTriggerModelData(Scene scene, bool saveProgress);

    Brask::DataGroupKey DataGroupKey() const override { return Brask::DataGroupKey::SingleEnterTriggerModel; }
    std::string KeyOf(const SingleEnterTrigger& trigger) const;
    const std::vector<Engine::Ref<SingleEnterTrigger>>& Objects() const { return _objects; }
    bool SavesProgress() const { return _saveProgress; }

protected:
    void ProvideUpdates() override;
    void OnDataLoaded(const Brask::IModelDataUpdates& data) override;

private:
    Scene _scene;
    std::vector<Engine::Ref<SingleEnterTrigger>> _objects;
    bool _saveProgress;
};

}  // namespace Tundralis::Gameplay
