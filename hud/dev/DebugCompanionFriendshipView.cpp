/*
 * Reads the base component's fields, then the references behind the companion list, the points
 * field and its buttons.
 */
#include "hud/dev/DebugCompanionFriendshipView.h"

#include "platform/core/FieldReader.h"

namespace Tundralis::Debug {

void DebugCompanionFriendshipView::ReadFields(Engine::FieldReader& fields) {
    Component::ReadFields(fields);
    _references.Read(fields, {"_dropdownCompanions", "_pointsAmount", "_addFriendship", "_maxPointsButton"});
}

}  // namespace Tundralis::Debug
