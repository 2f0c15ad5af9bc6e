/*
 * Fills the scene's two independent lists of toggle groups, from serialized references or from
 * code.
 */
#include "scavenges/content/ScavengeDynamicContent.h"

#include "platform/core/FieldReader.h"

namespace Tundralis {

void ScavengeDynamicContent::ReadFields(Engine::FieldReader& fields) {
    Component::ReadFields(fields);
    fields.References("_randomToggledObjectsGroups", _randomToggledObjectsGroups);
    fields.References("_storyToggledObjectsGroups", _storyToggledObjectsGroups);
}

void ScavengeDynamicContent::Configure(std::vector<ObjectsRandomToggleGroup*> random,
                                       std::vector<ObjectsStoryToggleGroup*> story) {
    // Both lists are emptied before they are refilled, so Configure replaces the earlier groups,
    // and an empty argument leaves that list empty.
    _randomToggledObjectsGroups.clear();
    for (auto* group : random) _randomToggledObjectsGroups.emplace_back(group);
    _storyToggledObjectsGroups.clear();
    for (auto* group : story) _storyToggledObjectsGroups.emplace_back(group);
}

}  // namespace Tundralis
