/*
 * Fills one cinematic's settings from its serialized fields.
 */
#include "spine/gameplay/CinematicConfig.h"

#include "platform/core/FieldReader.h"

namespace Tundralis::Gameplay {

void CinematicConfig::ReadFields(const Engine::FieldReader& fields) {
    _guid = SerializableGuid(fields.String("_guid"));
    // References may be filled in after this call, so the config must keep its address until then.
    fields.Reference("_director", _director);
    fields.Reference("_characterVisual", _characterVisual);
    _isRepeatable = fields.Bool("_isRepeatable");
    _hideBlackBars = fields.Bool("_hideBlackBars");
}

}  // namespace Tundralis::Gameplay
