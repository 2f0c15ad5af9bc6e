#pragma once

#include "framework/IDisposable.h"
#include "platform/core/Event.h"
#include "spine/models/ModelBase.h"
#include "world/scene/SingleEnterTriggerModelData.h"

namespace Tundralis::Gameplay {

class CharacterInteractionModel;
class IInteractable;

// Marks the scene's once-only triggers entered as the player walks in and
// keeps their state in the save (not during an expedition).
class SingleEnterTriggerModel : public ModelBase, public Brask::IDisposable {
public:
    SingleEnterTriggerModel(Scene scene, bool expeditionActive, CharacterInteractionModel* interaction);
    ~SingleEnterTriggerModel() override;

    ModelDataBase& SaveableData() override { return _data; }
    SingleEnterTriggerModelData& Data() { return _data; }

    void Dispose() override;

private:
    void OnInteractionStarted(IInteractable& interactable);

    SingleEnterTriggerModelData _data;
    Engine::Subscription _started;
    Engine::Subscription _ended;
};

}  // namespace Tundralis::Gameplay
