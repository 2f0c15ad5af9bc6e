#pragma once

#include <utility>

#include "spine/settings/remote/RemoteJsonDocument.h"

namespace Tundralis {

// Drop changes per scene and destructible ("dropModifiers"). The remote settings provider parses its document
// once.
class DropModifiersSettings {
public:
    explicit DropModifiersSettings(RemoteJsonDocument document) : _document(std::move(document)) {}
    const RemoteJsonDocument& Document() const { return _document; }

private:
    RemoteJsonDocument _document;
};

}  // namespace Tundralis
