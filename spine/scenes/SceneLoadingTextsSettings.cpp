/*
 * Reads the hint texts and their interval, handing the current interval, 3 seconds at first, to
 * the reader as the default.
 */
#include "spine/scenes/SceneLoadingTextsSettings.h"

#include "platform/core/FieldReader.h"

namespace Tundralis {

void SceneLoadingTextsSettings::ReadFields(Engine::FieldReader& fields) {
    _textChangeInterval = fields.Float("_textChangeInterval", _textChangeInterval);
    _loadingTexts = fields.Strings("_loadingTexts");
}

}  // namespace Tundralis
