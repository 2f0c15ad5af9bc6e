/*
 * Keeps the category map as a plain list, filled from authored fields or by Add and searched from
 * the front.
 */
#include "upgrades/windows/ProgressableTypeViewData.h"

#include "items/catalogue/EnumField.h"
#include "platform/core/FieldReader.h"

namespace Tundralis {

void ProgressableTypeViewData::ReadFields(const Engine::FieldReader& fields, std::string_view field) {
    // Sized first: references are filled in later, at the elements' final addresses.
    _entries.clear();
    _entries.resize(fields.ArraySize(field));
    for (size_t i = 0; i < _entries.size(); ++i) {
        const Engine::FieldReader entry = fields.Element(field, i);
        _entries[i].category = EnumField::Read(entry, "_category", ProgressableCategory::None);
        entry.Reference("_view", _entries[i].view);
    }
}

void ProgressableTypeViewData::Add(ProgressableCategory category, ProgressableTypeViewBase* view) {
    // Growing the vector may move its entries, so this must not run between ReadFields and the
    // moment the references are filled in.
    _entries.push_back(Entry{category, Engine::Ref<ProgressableTypeViewBase>(view)});
}

ProgressableTypeViewBase* ProgressableTypeViewData::Find(ProgressableCategory category) const {
    // The search stops at the first matching category even if that entry's view is gone; a later
    // duplicate is not tried.
    for (const Entry& entry : _entries)
        if (entry.category == category) return entry.view.Get();
    return nullptr;
}

}  // namespace Tundralis
