#pragma once

#include <vector>

#include "platform/core/Object.h"
#include "platform/ui/DrivenTransformProperties.h"

namespace Engine {

class RectTransform;

// Records which properties of which rectangles a layout component drives.
// Headless: nothing locks them; the record answers who drives what.
class DrivenRectTransformTracker {
public:
    void Add(const Object* driver, RectTransform* rect, DrivenTransformProperties properties);
    void Clear() { _entries.clear(); }

    // All properties recorded for the rectangle (None when it is not driven).
    DrivenTransformProperties DrivenOf(const RectTransform* rect) const;
    size_t Count() const { return _entries.size(); }

private:
    struct Entry {
        const Object* driver;
        Ref<RectTransform> rect;
        DrivenTransformProperties properties;
    };
    std::vector<Entry> _entries;
};

}  // namespace Engine
