/*
 * Turns an ability unlock into its display line by finding the template for its kind and filling
 * in the one variable that kind uses. Templates arrive through ReadFields or straight through
 * SetDatas, which also builds the index that Find searches. Filling works on a clone, so one
 * template can serve many calls with different values.
 */
#include "companion/abilities/ProgressableAbilitiesDescriptionSettings.h"

#include <exception>
#include <memory>

#include "combat/enemies/EnemyTypes.h"
#include "companion/FormatedStringFields.h"
#include "framework/FloatFormatedStringVariable.h"
#include "framework/StringFormatedStringVariable.h"
#include "platform/core/FieldReader.h"
#include "platform/core/TypeRegistry.h"
#include "tasks/core/EnumFields.h"
#include "upgrades/ProgressableAbilitySettings.h"

namespace Tundralis {

namespace {

// The plural display name of an enemy class named as authored; the name itself when it is no enemy class.
std::string EnemyPlural(const std::string& enemyType) {
    // An unregistered name is returned as it stands, so the line still reads as authored.
    const Engine::TypeRegistry::TypeInfo* info = Engine::TypeRegistry::Global().Find(enemyType);
    if (info == nullptr) return enemyType;
    // A name can be registered without being an enemy class; GetPlural then throws, and the catch
    // falls back to the name.
    try {
        return EntitiesSpawnSystem::EnemyType::GetPlural(info->type);
    } catch (const std::exception&) {
        return enemyType;
    }
}

// The template's variable of that selector and kind; null when it has none of that kind
// (a variable of another kind is left alone rather than failing the line).
template <typename T>
T* VariableOf(const FormatedString& text, std::string_view selector) {
    // The first variable with the selector decides: if it is of another kind, the cast gives null
    // and later ones are not tried.
    for (const auto& variable : text.GetVariables())
        if (variable != nullptr && variable->Selector() == selector) return dynamic_cast<T*>(variable.get());
    return nullptr;
}

}  // namespace

void ProgressableAbilitiesDescriptionSettings::ReadFields(Engine::FieldReader& fields) {
    std::vector<DescriptionData> datas;
    for (size_t i = 0, n = fields.ArraySize("_datas"); i < n; ++i) {
        const Engine::FieldReader entry = fields.Element("_datas", i);
        datas.push_back({Gameplay::Tasks::EnumFields::Read(entry, "_type", ProgressableAbilityUnlockType::None),
                         ReadFormatedString(entry, "_description")});
    }
    // Going through SetDatas keeps the index in step with the list just read.
    SetDatas(std::move(datas));
}

// The index points into the elements of _datas, so the list must be in place first and must not
// grow or be reordered afterwards without rebuilding the index.
void ProgressableAbilitiesDescriptionSettings::SetDatas(std::vector<DescriptionData> datas) {
    _datas = std::move(datas);
    _byType.clear();
    for (const DescriptionData& data : _datas) _byType.insert(data.Type, &data.Description);
}

const FormatedString* ProgressableAbilitiesDescriptionSettings::Find(ProgressableAbilityUnlockType type) const {
    auto found = _byType.find(type);
    return found == _byType.end() ? nullptr : found->second;
}

std::string ProgressableAbilitiesDescriptionSettings::GetModifyDescription(ProgressableAbilityUnlockType type,
                                                                           float percentage) const {
    const FormatedString* text = Find(type);
    if (text == nullptr) return {};
    // A template without a "value" number is shown unfilled. The check also covers the unguarded
    // dereference below, since the clone carries the same variables.
    if (VariableOf<FloatFormatedStringVariable>(*text, "value") == nullptr) return BuildOrTemplate(*text);
    // The stored template is never changed: a copy takes the value.
    FormatedString filled = text->Clone();
    VariableOf<FloatFormatedStringVariable>(filled, "value")->Value = percentage;
    return BuildOrTemplate(filled);
}

std::string ProgressableAbilitiesDescriptionSettings::GetAbilityDescription(const IProgressableAbilityUnlock* ability) const {
    if (ability == nullptr) return {};
    // Modify unlocks take the percentage path first, so a call for a 25 percent unlock equals
    // GetModifyDescription with its kind and 25.
    if (const auto* modify = dynamic_cast<const ModifyAbilityAction*>(ability))
        return GetModifyDescription(modify->UnlockType(), modify->ModifierRelativeToBaseInPercents());
    const FormatedString* text = Find(ability->UnlockType());
    if (text == nullptr) return {};
    if (const auto* attack = dynamic_cast<const UnlockSpecificEnemyAttack*>(ability)) {
        if (VariableOf<StringFormatedStringVariable>(*text, "enemy") == nullptr) return BuildOrTemplate(*text);
        FormatedString filled = text->Clone();
        // The template stores the plural name, not the authored class name, unless EnemyPlural
        // could not resolve it.
        VariableOf<StringFormatedStringVariable>(filled, "enemy")->Value = EnemyPlural(attack->EnemyType());
        return BuildOrTemplate(filled);
    }
    // An unlock of any class not handled here yields an empty line even when its kind has a
    // template.
    if (dynamic_cast<const UnlockAbilityAction*>(ability) != nullptr) return BuildOrTemplate(*text);
    return {};
}

}  // namespace Tundralis
