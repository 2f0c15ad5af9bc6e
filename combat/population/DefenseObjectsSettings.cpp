/*
 * Loads the look of each building kind from authored fields and finds one by id with a search from
 * the front.
 */
#include "combat/population/DefenseObjectsSettings.h"

#include "items/catalogue/EnumField.h"
#include "platform/core/FieldReader.h"

namespace Tundralis {

void DefenseObjectsSettings::ReadFields(Engine::FieldReader& fields) {
    // Clearing first makes a repeated read replace the entries instead of adding to them.
    _defenseObjects.clear();
    const size_t count = fields.ArraySize("_defenseObjects");
    for (size_t i = 0; i < count; ++i) {
        const Engine::FieldReader entry = fields.Element("_defenseObjects", i);
        DefenseObjectSettings settings;
        settings._id = EnumField::Read(entry, "_id", Gameplay::DefenseObjectId::HuntressTower);
        settings._icon = entry.String("_icon");
        _defenseObjects.push_back(std::move(settings));
    }
}

// A list: there are two kinds of building.
const DefenseObjectSettings* DefenseObjectsSettings::Get(Gameplay::DefenseObjectId id) const {
    // The returned pointer leads into the list, so it holds only until the list is read or set
    // again.
    for (const auto& settings : _defenseObjects)
        if (settings._id == id) return &settings;
    return nullptr;
}

}  // namespace Tundralis
