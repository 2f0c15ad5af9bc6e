/*
 * Keeps a list of driven properties per rectangle and combines them on request.
 */
#include "platform/ui/DrivenRectTransformTracker.h"

#include "platform/ui/RectTransform.h"

namespace Engine {

void DrivenRectTransformTracker::Add(const Object* driver, RectTransform* rect, DrivenTransformProperties properties) {
    if (rect == nullptr) return;
    // Entries are appended without merging, so one rectangle can have several.
    _entries.push_back(Entry{driver, Ref<RectTransform>(rect), properties});
}

DrivenTransformProperties DrivenRectTransformTracker::DrivenOf(const RectTransform* rect) const {
    DrivenTransformProperties all = DrivenTransformProperties::None;
    for (const Entry& entry : _entries)
        if (entry.rect.Get() == rect) all = all | entry.properties;
    return all;
}

}  // namespace Engine
