/*
 * Adds one text field, the icon with its background, to what ItemSettings reads from an entry.
 */
#include "items/catalogue/BlueprintItemSettings.h"

#include "platform/core/FieldReader.h"

namespace Tundralis {

void BlueprintItemSettings::ReadFields(const Engine::FieldReader& fields) {
    ItemSettings::ReadFields(fields);
    _iconWithBackground = fields.String("_iconWithBackground");
}

}  // namespace Tundralis
