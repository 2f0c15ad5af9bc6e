#pragma once

#include <any>
#include <string>

#include "hud/gameplay/ShopCategory.h"

namespace Engine {
class TypeRegistry;
}

namespace Tundralis {

// What a shop request asks for, from the forms callers pass: a
// ShopWindowRequest, a ShopCategory (the general shop), a category's name
// (the general shop; an unknown name scrolls nowhere) or nothing.
struct ShopScreenRequest {
    std::string mainCategoryType;
    ShopCategory scrollToCategory = ShopCategory::None;

    static ShopScreenRequest From(const std::any& arguments);
};

// The shop window's type, the UI facade's shop screen (the window with the
// caller's strategy, once) and the facade's redraw of an open shop.
void RegisterShopScreen(Engine::TypeRegistry& types);

}  // namespace Tundralis
