#pragma once

#include "items/catalogue/ItemSettings.h"
#include "platform/core/ClassBase.h"

namespace Tundralis {

// Crystal; held by no list of the catalogue.
class CrystalSettings : public ItemSettings {
public:
    ENGINE_CLASS(CrystalSettings, ItemSettings)
};

}  // namespace Tundralis
