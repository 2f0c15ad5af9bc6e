#pragma once

#include "crafting/IWorkshopInfo.h"
#include "crafting/WorkshopId.h"
#include "items/ItemId.h"

namespace Engine {
class FieldReader;
}

namespace Tundralis {

class CraftInfoSettings;

// An authored entry of the mailman's map list: the asset's workshop and product when it is set, else the
// entry's own two fields.
class MailmanMapWorkshopInfo final : public IWorkshopInfo {
public:
    MailmanMapWorkshopInfo() = default;
    MailmanMapWorkshopInfo(const CraftInfoSettings* settings, Tundralis::WorkshopId workshopId, ItemId productId)
        : _settings(settings), _workshopId(workshopId), _productId(productId) {}

    // `_workshopId`, `_productId`; the list's owner reads the `_settings` asset with itself and passes it.
    static MailmanMapWorkshopInfo Read(const Engine::FieldReader& fields, const CraftInfoSettings* settings);

    Tundralis::WorkshopId WorkshopId() const override;
    ItemId WorkshopProduct() const;

private:
    const CraftInfoSettings* _settings = nullptr;
    Tundralis::WorkshopId _workshopId = Tundralis::WorkshopId::None;
    ItemId _productId = ItemId::Undefined;
};

}  // namespace Tundralis
