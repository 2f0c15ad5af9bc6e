#pragma once

#include <cstddef>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui_framework/widgets/UIButton.h"

// Small null-safe setters the crafting and idle-loot views bind their template
// parts with: a part the template leaves out is skipped, never dereferenced.
namespace Tundralis::ViewBindings {

inline void SetActive(Engine::GameObject* object, bool active) {
    if (object != nullptr) object->SetActive(active);
}

inline void SetActive(Brask::UICore::UIButton* button, bool active) {
    if (button != nullptr) button->GetGameObject()->SetActive(active);
}

inline void SetText(Engine::Text* label, const std::string& text) {
    if (label != nullptr) label->SetText(text);
}

inline void SetSprite(Engine::Image* image, const std::string& sprite) {
    if (image != nullptr && !sprite.empty()) image->SetSprite(sprite);
}

inline void SetFill(Engine::Image* image, float fill) {
    if (image != nullptr) image->SetFillAmount(fill);
}

template <typename T>
void Listen(const Engine::Ref<Brask::UICore::UIButton>& button, T* owner, void (T::*method)(), bool add) {
    Brask::UICore::UIButton* live = button.Get();
    if (live == nullptr) return;
    if (add)
        live->onClick().AddListener({owner, method});
    else
        live->onClick().RemoveListener({owner, method});
}

// Makes views from the template under the holder until there are `count`; a
// template without the view is logged with `missingViewError` and undone.
template <typename V>
void Grow(std::vector<Engine::Ref<V>>& views, size_t count, const Engine::Template* prototype, Engine::RectTransform* holder,
          const char* missingViewError) {
    while (views.size() < count) {
        if (prototype == nullptr || holder == nullptr) return;
        Engine::GameObject* made = Engine::Instantiate(*prototype, holder->GetTransform());
        V* view = made != nullptr ? made->GetComponent<V>() : nullptr;
        if (view == nullptr) {
            Engine::Log::Error(missingViewError);
            if (made != nullptr) Engine::Destroy(made);
            return;
        }
        views.emplace_back(view);
    }
}

// Grows the views to `count` (as Grow does), then shows the first `count`, each
// set up first by `init(view, index)`, and hides the rest. An `init` that
// returns a bool hides its view on false (an entry with nothing to show).
template <typename V, typename Init>
void Draw(std::vector<Engine::Ref<V>>& views, size_t count, const Engine::Template* prototype, Engine::RectTransform* holder,
          const char* missingViewError, Init&& init) {
    Grow(views, count, prototype, holder, missingViewError);
    for (size_t i = 0; i < views.size(); ++i) {
        V* view = views[i].Get();
        if (view == nullptr) continue;
        bool shown = i < count;
        if (shown) {
            if constexpr (std::is_same_v<std::invoke_result_t<Init&, V&, size_t>, bool>) shown = init(*view, i);
            else init(*view, i);
        }
        view->GetGameObject()->SetActive(shown);
    }
}

}  // namespace Tundralis::ViewBindings
