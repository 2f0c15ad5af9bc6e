/*
 * Formats the requirement for logs and fills it from serialized fields.
 */
#include "expeditions/goals/ExpeditionUpgradableObjectRequirement.h"

#include "framework/TextFormat.h"
#include "items/catalogue/EnumField.h"
#include "platform/core/FieldReader.h"

namespace Tundralis::Gameplay {

std::string ExpeditionUpgradableObjectRequirement::GetLogString() const {
    return Brask::TextFormat::Format("Type {0}, Key:{1}", std::string("ExpeditionUpgradableObjectRequirement"),
                                     std::string(Brask::EnumName(_upgradableObjectId)));
}

void ExpeditionUpgradableObjectRequirement::ReadFields(const Engine::FieldReader& fields) {
    // The base class takes its own fields from the same reader; without this call they would be
    // left unread.
    ExpeditionRequirement::ReadFields(fields);
    _upgradableObjectId = EnumField::Read(fields, "_upgradableObjectId", _upgradableObjectId);
}

}  // namespace Tundralis::Gameplay
