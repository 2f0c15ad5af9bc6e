/*
 * Holds the friendship settings in a vector and indexes them by id in a map of pointers into that
 * vector, so a lookup hands out the stored entry itself. Entries read from the asset and entries
 * made in code both go through SetObjects, which rebuilds the index.
 */
#include "companion/friendship/FriendshipableObjectsSettings.h"

#include <string>

#include "framework/BraskLogger.h"
#include "platform/core/FieldReader.h"

namespace Tundralis {

namespace {

// An id without an enum name is printed as its number, so the log still tells which entry is
// meant.
std::string IdText(FriendshipableObjectId id) {
    const std::string_view name = Brask::EnumName(id);
    return name.empty() ? std::to_string(static_cast<int>(id)) : std::string(name);
}

}  // namespace

void FriendshipableObjectsSettings::ReadFields(Engine::FieldReader& fields) {
    std::vector<FriendshipableObjectSettings> objects;
    for (size_t i = 0, n = fields.ArraySize("_friendshipableObjects"); i < n; ++i)
        objects.push_back(FriendshipableObjectSettings::Read(fields.Element("_friendshipableObjects", i)));
    SetObjects(std::move(objects));
}

void FriendshipableObjectsSettings::SetObjects(std::vector<FriendshipableObjectSettings> objects) {
    // The index points into this vector, so the two must change together. Pointers returned
    // earlier by Find or Get end here too.
    _objects = std::move(objects);
    _byId.clear();
    for (const FriendshipableObjectSettings& object : _objects)
        if (!_byId.insert(object.Id, &object).second)
            Brask::BraskLogger::LogError("Duplicated id " + IdText(object.Id) + " of upgradable object in settings!");
}

const FriendshipableObjectSettings* FriendshipableObjectsSettings::Find(FriendshipableObjectId id) const {
    auto found = _byId.find(id);
    return found == _byId.end() ? nullptr : found->second;
}

const FriendshipableObjectSettings* FriendshipableObjectsSettings::Get(FriendshipableObjectId id) const {
    const FriendshipableObjectSettings* found = Find(id);
    if (found == nullptr)
        Brask::BraskLogger::LogError("Friendshipable object with id " + IdText(id) + " not found in the settings!");
    return found;
}

}  // namespace Tundralis
