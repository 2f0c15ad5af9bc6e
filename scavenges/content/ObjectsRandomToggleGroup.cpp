/*
 * Fills a group's GUID and its list of alternatives, either from serialized fields or from code
 * through Configure. Choosing which alternative to show is left to the group's users.
 */
#include "scavenges/content/ObjectsRandomToggleGroup.h"

#include <utility>

#include "platform/core/FieldReader.h"

namespace Tundralis {

void ObjectsRandomToggleGroup::ReadFields(Engine::FieldReader& fields) {
    Component::ReadFields(fields);
    _guid = fields.String("_guid");
    fields.References("_scavengeObjects", _scavengeObjects);
}

void ObjectsRandomToggleGroup::Configure(std::string guid, std::vector<ScavengeObjects*> objects) {
    _guid = std::move(guid);
    // Cleared first, so a repeated call replaces the alternatives instead of adding to them.
    _scavengeObjects.clear();
    for (ScavengeObjects* object : objects) _scavengeObjects.emplace_back(object);
}

}  // namespace Tundralis
