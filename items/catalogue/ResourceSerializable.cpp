/*
 * Turns an entry's authored name into an item id on first request and keeps the result for later
 * calls.
 */
#include "items/catalogue/ResourceSerializable.h"

#include "items/ItemsLog.h"

namespace Tundralis {

ItemId ResourceSerializable::Type() const {
    if (_parsedType != ItemId::Undefined) return _parsedType;
    ItemId parsed = ItemId::Undefined;
    if (!TryParseItemId(type, parsed)) {
        ItemsLog::Error("Can't parse item id " + type);
        // A failure is not stored, so the next call parses and logs again.
        return ItemId::Undefined;
    }
    _parsedType = parsed;
    return parsed;
}

}  // namespace Tundralis
