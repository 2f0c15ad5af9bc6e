// The item lookup of the settings' (name, amount) records: the record is read data of
// the ground (spine/settings/remote), the vocabulary it resolves against is the items'.
#include "spine/settings/remote/ResourceSerializable.h"

#include "items/ItemId.h"
#include "items/ItemsLog.h"

namespace Tundralis {

ItemId ResourceSerializable::Type() const {
    if (_parsedType != ItemId::Undefined) return _parsedType;
    ItemId parsed = ItemId::Undefined;
    if (!TryParseItemId(type, parsed)) {
        ItemsLog::Error("Can't parse item id " + type);
        return ItemId::Undefined;
    }
    _parsedType = parsed;
    return parsed;
}

}  // namespace Tundralis
