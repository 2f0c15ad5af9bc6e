/*
 * Declares a component that gathers the random and the story toggle groups of a scene in one
 * place. It holds references and hands them out, while the showing and hiding is done by whoever
 * reads them.
 */
#pragma once

#include <vector>

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "scavenges/content/ObjectsRandomToggleGroup.h"
#include "scavenges/content/ObjectsStoryToggleGroup.h"

namespace Tundralis {

// The scavenge scene's toggled objects: random groups and story groups.
class ScavengeDynamicContent : public Engine::Component {
public:
    ENGINE_CLASS(ScavengeDynamicContent, Component)
    void ReadFields(Engine::FieldReader& fields) override;

    // Returns the component's own list, not a copy. Configure rebuilds it, so iterators into it
    // must not be kept across that call.
    const std::vector<Engine::Ref<ObjectsRandomToggleGroup>>& RandomToggledObjectsGroups() const {
        return _randomToggledObjectsGroups;
    }
    const std::vector<Engine::Ref<ObjectsStoryToggleGroup>>& StoryToggledObjectsGroups() const {
        return _storyToggledObjectsGroups;
    }

    void Configure(std::vector<ObjectsRandomToggleGroup*> random, std::vector<ObjectsStoryToggleGroup*> story);

private:
    std::vector<Engine::Ref<ObjectsRandomToggleGroup>> _randomToggledObjectsGroups;
    std::vector<Engine::Ref<ObjectsStoryToggleGroup>> _storyToggledObjectsGroups;
};

}  // namespace Tundralis
