#include "platform/ui/LayoutRebuilder.h"

#include <algorithm>
#include <functional>

#include "platform/core/GameObject.h"
#include "platform/ui/ILayoutController.h"
#include "platform/ui/ILayoutElement.h"
#include "platform/ui/ILayoutGroup.h"
#include "platform/ui/ILayoutSelfController.h"
#include "platform/ui/RectTransform.h"

namespace Engine {

namespace {

template <typename T>
void RunningComponents(const GameObject& object, std::vector<T*>& out) {
    out.clear();
    for (const auto& component : object.Components())
        if (auto* typed = dynamic_cast<T*>(component.get()); typed != nullptr && component->IsActiveAndEnabled())
            out.push_back(typed);
}

template <typename T>
bool HasRunning(const GameObject& object) {
    std::vector<T*> found;
    RunningComponents(object, found);
    return !found.empty();
}

RectTransform* ChildRect(const GameObject& child) { return child.GetComponent<RectTransform>(); }

void PerformLayoutCalculation(RectTransform* rect, const std::function<void(ILayoutElement&)>& action) {
    if (rect == nullptr) return;
    const GameObject& object = *rect->GetGameObject();
    std::vector<ILayoutElement*> elements;
    RunningComponents(object, elements);
    // Without elements or a group here the subtree has its own roots.
    if (elements.empty() && !HasRunning<ILayoutGroup>(object)) return;
    for (const auto& child : object.Children()) PerformLayoutCalculation(ChildRect(*child), action);
    for (ILayoutElement* element : elements) action(*element);
}

void PerformLayoutControl(RectTransform* rect, const std::function<void(ILayoutController&)>& action) {
    if (rect == nullptr) return;
    const GameObject& object = *rect->GetGameObject();
    std::vector<ILayoutController*> controllers;
    RunningComponents(object, controllers);
    if (controllers.empty()) return;
    for (ILayoutController* controller : controllers)
        if (dynamic_cast<ILayoutSelfController*>(controller) != nullptr) action(*controller);
    for (ILayoutController* controller : controllers)
        if (dynamic_cast<ILayoutSelfController*>(controller) == nullptr) action(*controller);
    for (const auto& child : object.Children()) PerformLayoutControl(ChildRect(*child), action);
}

int Depth(const RectTransform& rect) {
    int depth = 0;
    for (const GameObject* node = rect.GetGameObject(); node != nullptr; node = node->GetParent()) ++depth;
    return depth;
}

}  // namespace

void LayoutRebuilder::Rebuild(RectTransform& root) {
    PerformLayoutCalculation(&root, [](ILayoutElement& e) { e.CalculateLayoutInputHorizontal(); });
    PerformLayoutControl(&root, [](ILayoutController& c) { c.SetLayoutHorizontal(); });
    PerformLayoutCalculation(&root, [](ILayoutElement& e) { e.CalculateLayoutInputVertical(); });
    PerformLayoutControl(&root, [](ILayoutController& c) { c.SetLayoutVertical(); });
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& layoutRoot) {
    if (layoutRoot.GetGameObject() == nullptr) return;
    Rebuild(layoutRoot);
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) {
    const GameObject* object = rect.GetGameObject();
    if (object == nullptr) return;
    RectTransform* root = &rect;
    for (const GameObject* parent = object->GetParent(); parent != nullptr; parent = parent->GetParent()) {
        RectTransform* parentRect = parent->GetComponent<RectTransform>();
        if (parentRect == nullptr || !HasRunning<ILayoutGroup>(*parent)) break;
        root = parentRect;
    }
    if (root == &rect && !HasRunning<ILayoutController>(*object)) return;
    auto& list = _rebuilding ? _markedDuringRebuild : _marked;
    for (const auto& marked : list)
        if (marked.Get() == root) return;
    list.emplace_back(root);
}

bool LayoutRebuilder::IsMarked(const RectTransform& rect) {
    for (const auto* list : {&_marked, &_markedDuringRebuild})
        for (const auto& marked : *list)
            if (marked.Get() == &rect) return true;
    return false;
}

void LayoutRebuilder::RebuildMarked() {
    if (_rebuilding) return;
    std::vector<Ref<RectTransform>> roots;
    roots.swap(_marked);
    std::erase_if(roots, [](const Ref<RectTransform>& root) { return !root.IsUsable(); });
    std::stable_sort(roots.begin(), roots.end(),
                     [](const auto& a, const auto& b) { return Depth(*a) < Depth(*b); });
    _rebuilding = true;
    try {
        for (const auto& root : roots)
            if (RectTransform* rect = root.Get(); rect != nullptr && rect->GetGameObject()->IsActiveInHierarchy())
                Rebuild(*rect);
    } catch (...) {
        _rebuilding = false;
        throw;
    }
    _rebuilding = false;
    for (auto& late : _markedDuringRebuild) _marked.push_back(std::move(late));
    _markedDuringRebuild.clear();
}

void LayoutRebuilder::Reset() {
    _rebuilding = false;
    _marked.clear();
    _markedDuringRebuild.clear();
}

}  // namespace Engine
