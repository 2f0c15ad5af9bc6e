#pragma once

#include <string>
#include <vector>

#include "framework/FormatedString.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/core/ClassBase.h"
#include "platform/core/OrderedMap.h"
#include "scavenges/content/ProgressableAbilityUnlockType.h"

namespace Tundralis {

class IProgressableAbilityUnlock;

// The line of text each kind of progressable ability unlock shows (the
// settings collection's AbilitiesDescriptions asset).
class ProgressableAbilitiesDescriptionSettings : public Engine::ScriptableObject {
public:
    ENGINE_CLASS(ProgressableAbilitiesDescriptionSettings, ScriptableObject)
    void ReadFields(Engine::FieldReader& fields) override;

    struct DescriptionData {
        ProgressableAbilityUnlockType Type = ProgressableAbilityUnlockType::None;
        FormatedString Description;
    };

    // The unlock's text: a modify unlock fills the template's number variable
    // "value" with its percentage, an enemy-attack unlock its text variable
    // "enemy" with the enemy kind's plural name; empty for no unlock or a kind
    // without a template.
    std::string GetAbilityDescription(const IProgressableAbilityUnlock* ability) const;
    // The same for a modify unlock of that kind with that percentage.
    std::string GetModifyDescription(ProgressableAbilityUnlockType type, float percentage) const;

    // For settings made in code; the first template of a kind wins.
    void SetDatas(std::vector<DescriptionData> datas);

private:
    const FormatedString* Find(ProgressableAbilityUnlockType type) const;

    std::vector<DescriptionData> _datas;
    Engine::OrderedMap<ProgressableAbilityUnlockType, const FormatedString*> _byType;
};

}  // namespace Tundralis
