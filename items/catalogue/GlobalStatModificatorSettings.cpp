/*
 * Reads the base item fields, then the stat with its starting level and value; both numbers
 * default to 1 when the asset omits them.
 */
#include "items/catalogue/GlobalStatModificatorSettings.h"

#include "items/catalogue/EnumField.h"
#include "platform/core/FieldReader.h"

namespace Tundralis {

void GlobalStatModificatorSettings::ReadFields(const Engine::FieldReader& fields) {
    ItemSettings::ReadFields(fields);
    _globalStat = EnumField::Read(fields, "_globalStat", Tundralis::GlobalStat::None);
    _startingLevel = fields.Int("_startingLevel", 1);
    _startingStatValue = fields.Int("_startingStatValue", 1);
}

}  // namespace Tundralis
