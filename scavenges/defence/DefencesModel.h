#pragma once

#include <memory>
#include <vector>

#include "framework/IDisposable.h"
#include "platform/core/Object.h"
#include "spine/models/ModelBase.h"
#include "world/cinematics/IDefencesSwitch.h"

namespace Tundralis {
class IEntitiesSpawnModel;
class SettingsModel;
}  // namespace Tundralis
namespace Tundralis::UI {
class IGatheringFeedbackViews;
}

namespace Tundralis::Gameplay {

class DefenceNpc;
class DefencesModelData;
class IVisualEffects;

// The scene's defence NPCs: set up when the model is made, shown or hidden
// around cinematics, and their guns saved.
class DefencesModel : public ModelBase, public Brask::IDisposable, public IDefencesSwitch {
public:
    DefencesModel(IEntitiesSpawnModel* spawnModel, IVisualEffects* visualEffects,
                  UI::IGatheringFeedbackViews* worldSpaceUI, SettingsModel* settingsModel);
    ~DefencesModel() override;

    ModelDataBase& SaveableData() override;
    bool Enabled() const { return _enabled; }
    // Shows or hides every NPC's body; their trees keep running.
    void SetEnabled(bool enabled) override;
    void Dispose() override;
    const std::vector<Engine::Ref<DefenceNpc>>& Npcs() const { return _defenceNpcs; }

protected:
    void OnDataLoaded() override;

private:
    // Weak: a scene unload may free an NPC before the model goes.
    std::vector<Engine::Ref<DefenceNpc>> _defenceNpcs;
    std::unique_ptr<DefencesModelData> _data;
    bool _enabled = true;
};

}  // namespace Tundralis::Gameplay
