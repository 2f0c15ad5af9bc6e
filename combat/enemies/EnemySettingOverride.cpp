/*
 * Builds one override from a list entry in the settings: the type name picks the class from the
 * global registry, and the new object then reads its own fields.
 */
#include "combat/enemies/EnemySettingOverride.h"

#include <string>

#include "platform/core/FieldReader.h"
#include "platform/core/TypeRegistry.h"

namespace Tundralis::Gameplay::Enemies {

std::shared_ptr<EnemySettingOverride> EnemySettingOverride::Read(const Engine::FieldReader& list,
                                                                 std::string_view field, std::size_t index) {
    const Engine::FieldReader entry = list.Element(field, index);
    const std::string label = std::string(field) + "[" + std::to_string(index) + "]";
    const std::string typeName = entry.String("$type");
    const Engine::TypeRegistry& types = Engine::TypeRegistry::Global();
    // Checked before creation, so a wrong or unknown name is reported with its list position, such
    // as `overrides[2]`.
    if (!types.Is(typeName, typeid(EnemySettingOverride))) list.Fail(label, "'" + typeName + "' is no enemy setting override");
    std::shared_ptr<EnemySettingOverride> made = types.Create<EnemySettingOverride>(typeName);
    Engine::FieldReader overrideFields = entry.Child("fields");
    made->ReadFields(overrideFields);
    return made;
}

}  // namespace Tundralis::Gameplay::Enemies
