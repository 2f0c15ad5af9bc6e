/*
 * Gives keys their own settings type, adding no fields to ItemSettings.
 */
#pragma once

#include "items/catalogue/ItemSettings.h"
#include "platform/core/ClassBase.h"

namespace Tundralis {

// A key.
class KeySettings : public ItemSettings {
public:
    ENGINE_CLASS(KeySettings, ItemSettings)
};

}  // namespace Tundralis
