/*
 * Turns a text field into a SerializableGuid, calling ToString as a trial parse so that bad text
 * fails here, with its field named.
 */
#include "world/cinematics/CinematicGuidField.h"

#include <exception>
#include <string>

#include "platform/core/FieldReader.h"

namespace Tundralis::Gameplay {

SerializableGuid ReadGuidField(const Engine::FieldReader& fields, std::string_view field) {
    SerializableGuid guid(fields.String(field));
    try {
        (void)guid.ToString();
    } catch (const std::exception&) {
        fields.Fail(field, "'" + *guid.Value + "' is no GUID");
    }
    return guid;
}

}  // namespace Tundralis::Gameplay
