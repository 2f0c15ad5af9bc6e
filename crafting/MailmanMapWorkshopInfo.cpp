/*
 * Resolves the workshop and product of a mailman map entry, preferring a settings asset over the
 * entry's own two fields.
 */
#include "crafting/MailmanMapWorkshopInfo.h"

#include "crafting/CraftFields.h"
#include "crafting/CraftInfoSettings.h"
#include "platform/core/FieldReader.h"

namespace Tundralis {

void CraftInfoSettings::ReadFields(Engine::FieldReader& fields) {
    Id = CraftFields::Read(fields, "Id", Tundralis::WorkshopId::None);
    Product = CraftFields::Read(fields, "Product", ItemId::Undefined);
}

MailmanMapWorkshopInfo MailmanMapWorkshopInfo::Read(const Engine::FieldReader& fields, const CraftInfoSettings* settings) {
    return MailmanMapWorkshopInfo(settings, CraftFields::Read(fields, "_workshopId", Tundralis::WorkshopId::None),
                                  CraftFields::Read(fields, "_productId", ItemId::Undefined));
}

Tundralis::WorkshopId MailmanMapWorkshopInfo::WorkshopId() const {
    // The asset wins outright: once it is set, its Id is returned even when that is None, and the
    // entry's own id is not consulted.
    return _settings != nullptr ? _settings->Id : _workshopId;
}

ItemId MailmanMapWorkshopInfo::WorkshopProduct() const { return _settings != nullptr ? _settings->Product : _productId; }

}  // namespace Tundralis
