/*
 * Checks a GUID field and returns its text wrapped as given; the parsed value serves only as the
 * test, and empty text skips it.
 */
#include "tasks/expedition_tasks/GuidFields.h"

#include <string>

#include "framework/Guid.h"
#include "platform/core/FieldReader.h"
#include "tasks/IExpeditionRequirement.h"

namespace Tundralis::Gameplay::Tasks {

SerializableGuid ReadGuidField(const Engine::FieldReader& fields, std::string_view field) {
    const std::string text = fields.String(field);
    Brask::Guid parsed;
    if (!text.empty() && !Brask::Guid::TryParse(text, parsed)) fields.Fail(field, "'" + text + "' is no GUID");
    return SerializableGuid(text);
}

}  // namespace Tundralis::Gameplay::Tasks
