#include "player/character/SimpleInteractable.h"

#include <string>

#include "framework/Guid.h"
#include "platform/core/FieldReader.h"

namespace Tundralis::Gameplay {

void SimpleInteractable::Reset() { _id = SerializableGuid::FromGuid(Brask::Guid::NewGuid()); }

void SimpleInteractable::ReadFields(Engine::FieldReader& fields) {
    const std::string id = fields.String("_id");
    Brask::Guid parsed;
    // The id keys the object's saved state; a text that is no GUID fails the
    // document instead of every later lookup.
    if (!id.empty() && !Brask::Guid::TryParse(id, parsed)) fields.Fail("_id", "'" + id + "' is no GUID");
    _id = SerializableGuid(id);
    _interactable = fields.Bool("_interactable", _interactable);
}

void SimpleInteractable::Awake() { SetInteractability(true); }

}  // namespace Tundralis::Gameplay
