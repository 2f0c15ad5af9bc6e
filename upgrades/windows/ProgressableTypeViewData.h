#pragma once

#include <string_view>
#include <vector>

#include "platform/core/Object.h"
#include "upgrades/ProgressableCategory.h"
#include "upgrades/windows/ProgressableTypeViewBase.h"

namespace Engine {
class FieldReader;
}

namespace Tundralis {

// The authored map from a progressable category to the type view that shows
// it: [{"_category", "_view"}]; the first entry of a category counts.
class ProgressableTypeViewData {
public:
    struct Entry {
        ProgressableCategory category = ProgressableCategory::None;
        Engine::Ref<ProgressableTypeViewBase> view;
    };

    // The references resolve after the whole template is read, into this
    // object's entries: it must stay where it is (a component's member).
    void ReadFields(const Engine::FieldReader& fields, std::string_view field);
    // For views set up in code.
    void Add(ProgressableCategory category, ProgressableTypeViewBase* view);

    // Null when the category has no view (or its view is gone).
    ProgressableTypeViewBase* Find(ProgressableCategory category) const;
    const std::vector<Entry>& Entries() const { return _entries; }

private:
    std::vector<Entry> _entries;
};

}  // namespace Tundralis
