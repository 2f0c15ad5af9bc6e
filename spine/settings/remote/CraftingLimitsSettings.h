#pragma once

#include <utility>

#include "spine/settings/remote/RemoteJsonDocument.h"

namespace Tundralis {

// The per-scene crafting limits ("craftingLimits"). The remote settings provider parses its document once.
class CraftingLimitsSettings {
public:
    explicit CraftingLimitsSettings(RemoteJsonDocument document) : _document(std::move(document)) {}
    const RemoteJsonDocument& Document() const { return _document; }

private:
    RemoteJsonDocument _document;
};

}  // namespace Tundralis
