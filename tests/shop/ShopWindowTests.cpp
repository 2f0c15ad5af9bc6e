/*
 * Checks how a shop request is read from a type-erased argument and what the shop window then
 * draws. The parsing test runs a table through one static function. The window tests write the
 * shipped template into a test host, instantiate it, send the created notification by hand and
 * only then give the window a view model and a category to scroll to. Results are read back as
 * label text found by transform path, and hiding shows up as a counter raised by the callback that
 * the fixture puts into each view model.
 */
#include <any>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <typeindex>
#include <vector>

#include <gtest/gtest.h>

#include "hud/gameplay/ShopWindowRequest.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/RegisterPlatformUiInputTypes.h"
#include "platform/ui/RegisterPlatformUiTypes.h"
#include "platform/ui/Text.h"
#include "shop/RegisterShopTypes.h"
#include "shop/shopwindow/ShopScreen.h"
#include "shop/shopwindow/ShopWindow.h"
#include "shop/shopwindow/ShopWindowViewModel.h"
#include "spine/models/IModelsHolder.h"
#include "tests/support/ShippedContent.h"
#include "tests/support/TestHost.h"
#include "ui_framework/RegisterUiFrameworkTypes.h"
#include "ui_framework/entity/UIEntityNotification.h"
#include "ui_framework/widgets/UIButton.h"

namespace ShopWindowTestsLocal {

using Tundralis::ShopCategory;
using Tundralis::ShopScreenRequest;
using Tundralis::ShopWindowRequest;
using Tundralis::ShopWindowViewModel;

// A models holder with nothing in it, so the view models have to find their titles and categories
// without the help of a model.
class NoModels : public Tundralis::IModelsHolder {
public:
    Tundralis::IModel* GetModelByType(std::type_index, bool) override { return nullptr; }
    bool HasModelOfType(std::type_index) const override { return false; }
    std::vector<Tundralis::IModel*> EnumerateModels() const override { return {}; }
    float GetProgress() const override { return 1.0f; }
};

TEST(ShopScreenRequests, EveryFormCallersPassNamesTheMainCategoryAndTheCategory) {
    struct Case {
        const char* name;
        std::any arguments;
        std::string type;
        ShopCategory category;
    };
    // Input that says nothing usable falls back instead of failing: the name "Gems" and the
    // integer 42 both give the general shop with category None. The two parts of a request fall
    // back separately, so an empty type becomes the general one while DogBreeds beside it is kept.
    const Case cases[] = {
        {"nothing", std::any(), "GeneralShopMainCategoryViewModel", ShopCategory::None},
        {"a category", std::any(ShopCategory::DogVests), "GeneralShopMainCategoryViewModel", ShopCategory::DogVests},
        {"a request", std::any(ShopWindowRequest{"DogShopMainCategoryViewModel", ShopCategory::DogBreeds}),
         "DogShopMainCategoryViewModel", ShopCategory::DogBreeds},
        {"a request without type", std::any(ShopWindowRequest{"", ShopCategory::DogBreeds}),
         "GeneralShopMainCategoryViewModel", ShopCategory::DogBreeds},
        {"a category's name", std::any(std::string("DogBreeds")), "GeneralShopMainCategoryViewModel", ShopCategory::DogBreeds},
        {"a name the shop has no category for", std::any(std::string("Gems")), "GeneralShopMainCategoryViewModel",
         ShopCategory::None},
        {"something else", std::any(42), "GeneralShopMainCategoryViewModel", ShopCategory::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ShopScreenRequest request = ShopScreenRequest::From(c.arguments);
        EXPECT_EQ(request.mainCategoryType, c.type);
        EXPECT_EQ(request.scrollToCategory, c.category);
    }
}

std::string ShippedShopTemplate() {
    std::ifstream in(Tests::ShippedContentDir() / "templates" / "ShopWindow.json");
    // EXPECT is used because ASSERT needs a function returning void. With the file missing, the
    // failure is recorded and the caller goes on with an empty text.
    EXPECT_TRUE(in.good()) << "no shipped ShopWindow template";
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class ShopWindowTest : public ::testing::Test {
protected:
    ShopWindowTest() {
        // The registry is global while a fixture is built for each test, so these registrations
        // are repeated within one process and have to bear that. They come before any template is
        // loaded.
        auto& types = Engine::TypeRegistry::Global();
        Engine::RegisterPlatformUiTypes(types);
        Engine::RegisterPlatformUiInputTypes(types);
        Brask::UICore::RegisterUiFrameworkTypes(types);
        Tundralis::RegisterShopTypes(types);
        host.WriteContent("templates/ShopWindow.json", ShippedShopTemplate());
        host.GetRuntime().CreateScene("Base");
    }

    // Returns null when the template gives no object or the object has no ShopWindow, which is why
    // callers assert on the result first. No UI model opens the window here, so the created
    // notification is sent by hand, and it has to come before Init.
    Tundralis::ShopWindow* Make() {
        Engine::GameObject* made = host.GetRuntime().Instantiate(host.GetRuntime().LoadTemplate("ShopWindow"));
        auto* window = made != nullptr ? made->GetComponent<Tundralis::ShopWindow>() : nullptr;
        if (window != nullptr) window->Notify(Brask::UICore::UIEntityNotification::Created, nullptr);
        return window;
    }
    std::shared_ptr<ShopWindowViewModel> ViewModel(const std::string& type) {
        auto made = std::make_shared<ShopWindowViewModel>(models, type);
        // All view models of a test share this counter, so a test can tell that a click hid the
        // window exactly once, whichever view model took it. The lambda holds the fixture's
        // address and must not be called after the fixture is gone.
        made->SetHideWindow([this] { ++hidden; });
        return made;
    }
    static std::string TextAt(Tundralis::ShopWindow& window, const std::string& path) {
        Engine::Transform* found = window.GetGameObject()->GetTransform().Find(path);
        auto* text = found != nullptr ? found->GetGameObject()->GetComponent<Engine::Text>() : nullptr;
        // A marker text stands in for a missing label, so a wrong path fails the comparison with
        // the path in the message. It also differs from a label that exists and is empty, which
        // some cases expect.
        return text != nullptr ? text->GetText() : "<no text at " + path + ">";
    }

    Tests::TestHost host;
    NoModels models;
    int hidden = 0;
};

TEST_F(ShopWindowTest, OpensOnItsMainCategoryScrolledToTheAskedCategoryWhenItHoldsIt) {
    struct Case {
        const char* type;
        ShopCategory asked;
        const char* title;
        ShopCategory scrolled;
        const char* categoryText;
    };
    // The last two rows cover the fallbacks. The value 99 names no category, so the window opens
    // unscrolled with an empty category label. An unknown main category type opens the general
    // shop, yet DogVests is still scrolled to, because the general shop holds it, as the second
    // row shows.
    const Case cases[] = {
        {"DogShopMainCategoryViewModel", ShopCategory::DogBreeds, "DOG SHOP", ShopCategory::DogBreeds, "DOG BREEDS"},
        {"GeneralShopMainCategoryViewModel", ShopCategory::DogVests, "SHOP", ShopCategory::DogVests, "DOG VESTS"},
        {"GeneralShopMainCategoryViewModel", ShopCategory::None, "SHOP", ShopCategory::None, ""},
        {"GeneralShopMainCategoryViewModel", static_cast<ShopCategory>(99), "SHOP", ShopCategory::None, ""},
        {"NoSuchMainCategoryViewModel", ShopCategory::DogVests, "SHOP", ShopCategory::DogVests, "DOG VESTS"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.categoryText);
        // Each case gets a new window, so no label or scroll position is carried over from the
        // case before.
        Tundralis::ShopWindow* window = Make();
        ASSERT_NE(window, nullptr);
        window->Init(ViewModel(c.type), c.asked);
        EXPECT_EQ(TextAt(*window, "Panel/Title"), c.title);
        EXPECT_EQ(TextAt(*window, "Panel/Category"), c.categoryText);
        EXPECT_EQ(window->ScrolledTo(), c.scrolled);
    }
    // Checked after the loop because the host's log spans all cases; the warning belongs to the
    // last one.
    EXPECT_TRUE(host.GetLog().Contains(Engine::LogLevel::Warning,
                                       "[Shop] No main category 'NoSuchMainCategoryViewModel'; the general shop opens"));
}

TEST_F(ShopWindowTest, ARedrawShowsTheNewMainCategoryAndTheCloseButtonHides) {
    Tundralis::ShopWindow* window = Make();
    ASSERT_NE(window, nullptr);
    // The test keeps its own reference, so the first view model outlives its replacement and can
    // still be clicked afterwards.
    const std::shared_ptr<ShopWindowViewModel> first = ViewModel("GeneralShopMainCategoryViewModel");
    window->Init(first, ShopCategory::None);
    window->RedrawWindow(ViewModel("DogShopMainCategoryViewModel"), ShopCategory::DogVests);
    // The replaced view model was disposed: it hides nothing any more.
    first->HandleCloseButtonClick();
    EXPECT_EQ(hidden, 0);
    EXPECT_EQ(TextAt(*window, "Panel/Title"), "DOG SHOP");
    EXPECT_EQ(TextAt(*window, "Panel/Category"), "DOG VESTS");
    EXPECT_EQ(window->ViewModel()->MainCategoryType(), "DogShopMainCategoryViewModel");

    // The click goes through the button's event and not straight to the view model, so it also
    // covers the binding made after the redraw. The counter was 0 just before, so 1 means the
    // current view model hid the window once.
    window->GetGameObject()->GetTransform().Find("Panel/Close")->GetGameObject()
        ->GetComponent<Brask::UICore::UIButton>()->onClick().Invoke();
    EXPECT_EQ(hidden, 1);
}

}  // namespace ShopWindowTestsLocal
