/*
 * Loads the icon names and finds the generic icon of an item category. ReadFields stores the rows
 * in a vector and then indexes them by category; GetGenericIcon searches that index and logs a
 * miss.
 */
#include "items/catalogue/IconsCollection.h"

#include "framework/TextFormat.h"
#include "items/ItemsLog.h"
#include "items/catalogue/EnumField.h"
#include "platform/core/FieldReader.h"

namespace Tundralis {

void IconsCollection::ReadFields(Engine::FieldReader& fields) {
    std::vector<GenericIconSettings> icons(fields.ArraySize("_genericIcons"));
    for (size_t i = 0; i < icons.size(); ++i) {
        const Engine::FieldReader entry = fields.Element("_genericIcons", i);
        icons[i]._category = EnumField::Read(entry, "_category", ItemCategory::Undefined);
        icons[i]._icon = entry.String("_icon");
    }
    _genericIcons = std::move(icons);
    _genericCraftableResourceIcon = fields.String("_genericCraftableResourceIcon");
    _genericNotCraftableResourceIcon = fields.String("_genericNotCraftableResourceIcon");
    _snowMobileIcon = fields.String("_snowMobileIcon");
    _expeditionCompleteIllustrationIcon = fields.String("_expeditionCompleteIllustrationIcon");

    // The index holds addresses of vector elements, so it is built only after the new rows are in
    // place. Anything that later resizes or replaces _genericIcons must rebuild it.
    _allGenericIcons.clear();
    for (const GenericIconSettings& icon : _genericIcons) _allGenericIcons.emplace(icon._category, &icon);
}

const std::string* IconsCollection::GetGenericIcon(ItemCategory category) const {
    auto it = _allGenericIcons.find(category);
    if (it != _allGenericIcons.end()) return &it->second->_icon;
    const std::string_view name = Brask::EnumName(category);
    // A category without a name is logged as its number, so the message still identifies it.
    ItemsLog::Error(Brask::TextFormat::Format("There is no settings for generic icon with category {0}",
                                              name.empty() ? std::to_string(static_cast<int>(category))
                                                           : std::string(name)));
    // Null tells a missing entry from one whose icon string is empty.
    return nullptr;
}

}  // namespace Tundralis
