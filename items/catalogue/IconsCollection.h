#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "items/ItemCategory.h"
#include "items/catalogue/GenericIconSettings.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/core/ClassBase.h"

namespace Tundralis {

// Generic icons per item category and a few fixed pictures (asset addresses).
class IconsCollection : public Engine::ScriptableObject {
public:
    ENGINE_CLASS(IconsCollection, ScriptableObject)
    void ReadFields(Engine::FieldReader& fields) override;

    // The first authored icon of the category; null, with "There is no
    // settings for generic icon with category <name>" logged, when none.
    const std::string* GetGenericIcon(ItemCategory category) const;

    const std::vector<GenericIconSettings>& GenericIcons() const { return _genericIcons; }
    const std::string& GenericCraftableResourceIcon() const { return _genericCraftableResourceIcon; }
    const std::string& GenericNotCraftableResourceIcon() const { return _genericNotCraftableResourceIcon; }
    const std::string& SnowMobileIcon() const { return _snowMobileIcon; }
    const std::string& ExpeditionCompleteIllustrationIcon() const { return _expeditionCompleteIllustrationIcon; }

private:
    std::vector<GenericIconSettings> _genericIcons;
    std::unordered_map<ItemCategory, const GenericIconSettings*> _allGenericIcons;
    std::string _genericCraftableResourceIcon;
    std::string _genericNotCraftableResourceIcon;
    std::string _snowMobileIcon;
    std::string _expeditionCompleteIllustrationIcon;
};

}  // namespace Tundralis
