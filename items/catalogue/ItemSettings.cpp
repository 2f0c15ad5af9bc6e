/*
 * Reads the fields that every kind of item shares, passing a fallback for most of them.
 */
#include "items/catalogue/ItemSettings.h"

#include "items/catalogue/EnumField.h"
#include "platform/core/FieldReader.h"

namespace Tundralis {

// The fallbacks repeat the member initialisers in the class, so change both together; otherwise
// entries built in code and entries read from data start out differently.
void ItemSettings::ReadFields(const Engine::FieldReader& fields) {
    _id = EnumField::Read(fields, "_id", ItemId::Undefined);
    _category = EnumField::Read(fields, "_category", ItemCategory::Resource);
    _fliesToInventory = fields.Bool("_fliesToInventory", true);
    _nameSingular = fields.String("_nameSingular");
    _namePlural = fields.String("_namePlural");
    _icon = fields.String("_icon");
    _flyingIconSize = fields.Vec2("_flyingIconSize", glm::vec2(110.0f, 110.0f));
    _droppedItemScale = fields.Vec3("_droppedItemScale", glm::vec3(0.2f));
    _effectColor = fields.ColorValue("_effectColor", DefaultEffectColor);
}

}  // namespace Tundralis
