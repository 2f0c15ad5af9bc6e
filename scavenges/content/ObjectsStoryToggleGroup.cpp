/*
 * Loads a list of objects, each with the range of visits on which it is shown. It stores the
 * ranges as read and draws or compares nothing.
 */
#include "scavenges/content/ObjectsStoryToggleGroup.h"

#include "platform/core/FieldReader.h"

namespace Tundralis {

void ObjectsStoryToggleGroup::ReadFields(Engine::FieldReader& fields) {
    Component::ReadFields(fields);
    const size_t count = fields.ArraySize("_objectsData");
    // Sized once, so the deferred references below keep their targets.
    _objectsData.assign(count, StoryToggleObjectData{});
    for (size_t i = 0; i < count; ++i) {
        const Engine::FieldReader entry = fields.Element("_objectsData", i);
        // The target is an element inside the vector, so the vector must not grow or shrink while
        // such a reference is still waiting to be resolved.
        entry.Reference("_object", _objectsData[i]._object);
        const Engine::FieldReader range = entry.Child("_shownAttemptCountRange");
        _objectsData[i]._shownAttemptCountRange = CountRange(range.Int("_min"), range.Int("_max"));
    }
}

}  // namespace Tundralis
