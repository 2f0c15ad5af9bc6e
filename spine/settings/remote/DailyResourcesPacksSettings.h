#pragma once

#include <utility>

#include "spine/settings/remote/RemoteJsonDocument.h"

namespace Tundralis {

// The daily resource packs ("dailyResourcesPacks"). The remote settings provider parses its document once.
class DailyResourcesPacksSettings {
public:
    explicit DailyResourcesPacksSettings(RemoteJsonDocument document) : _document(std::move(document)) {}
    const RemoteJsonDocument& Document() const { return _document; }

private:
    RemoteJsonDocument _document;
};

}  // namespace Tundralis
