/*
 * Exercises a helper that draws a list of cells from a template, checking which cells are active,
 * how many were made and in what order. The fixture sets up a scene, a holder and a template for
 * each test, and Draw and Shown work on one shared vector of cells. Because that vector lives from
 * one draw to the next, a test can tell a reused cell from a new one.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "crafting/views/ViewBindings.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RegisterPlatformUiTypes.h"
#include "tests/support/TestHost.h"

namespace ViewBindingsDrawTestsLocal {

// A list cell that shows the number it was given.
class NumberCell : public Engine::Component {
public:
    ENGINE_CLASS(NumberCell, Component)
    int number = -1;
};

class ViewBindingsDraw : public ::testing::Test {
protected:
    ViewBindingsDraw() {
        auto& types = Engine::TypeRegistry::Global();
        Engine::RegisterPlatformUiTypes(types);
        // The cell type is registered before the templates are loaded, because both the type and
        // the template text refer to it by the same name.
        types.Register<NumberCell>("ViewBindingsDrawTests.NumberCell");
        host.WriteContent("templates/Cell.json", R"({"name": "Cell", "components": [
            {"$type": "Engine.RectTransform"}, {"$type": "ViewBindingsDrawTests.NumberCell"}]})");
        host.WriteContent("templates/Bare.json", R"({"name": "Bare", "components": [{"$type": "Engine.RectTransform"}]})");
        Engine::Runtime& runtime = host.GetRuntime();
        runtime.SetActiveScene(&runtime.CreateScene("List"));
        Engine::GameObject* list = Engine::GameObject::Create("List");
        holder = list->AddComponent<Engine::RectTransform>();
        cell = &runtime.LoadTemplate("Cell");
    }

    // Draws `numbers`, a cell each; a negative number is an entry with nothing to show.
    void Draw(const std::vector<int>& numbers) {
        // The template is read from the field at each call, so a test can swap it before drawing.
        // Returning false hides the entry's cell but still uses up its index: {6, -1, 4} takes
        // three cells and shows 6 and 4.
        Tundralis::ViewBindings::Draw(cells, numbers.size(), cell, holder, "no cell", [&](NumberCell& view, size_t i) {
            if (numbers[i] < 0) return false;
            view.number = numbers[i];
            return true;
        });
    }
    // The numbers of the cells shown, in order.
    std::vector<int> Shown() const {
        std::vector<int> shown;
        // Hidden cells keep the number of an earlier draw: after {7, 8, 9} and then {5}, cells 1
        // and 2 still hold 8 and 9. Without the active check they would be reported as shown.
        for (const auto& view : cells)
            if (view.Get() != nullptr && view->GetGameObject()->IsActiveSelf()) shown.push_back(view->number);
        return shown;
    }

    Tests::TestHost host;
    Engine::RectTransform* holder = nullptr;
    const Engine::Template* cell = nullptr;
    std::vector<Engine::Ref<NumberCell>> cells;
};

TEST_F(ViewBindingsDraw, ShowsTheFirstCellsAndHidesTheSurplusReusingWhatItMade) {
    struct Step {
        std::vector<int> numbers;
        std::vector<int> shown;
        size_t made;
    };
    // The steps run in order on the same cells, so the last column is the largest count drawn so
    // far: 3 after the first step, 4 from the third on, even for the empty list.
    const std::vector<Step> steps = {
        {{7, 8, 9}, {7, 8, 9}, 3},
        {{5}, {5}, 3},
        {{1, 2, 3, 4}, {1, 2, 3, 4}, 4},
        {{}, {}, 4},
        {{6, -1, 4}, {6, 4}, 4},
    };
    // One cell is drawn up front so that its address can be compared after each step; a helper
    // that threw cells away and made new ones would fail there.
    Draw({0});
    NumberCell* first = cells.front().Get();
    for (const Step& step : steps) {
        SCOPED_TRACE(::testing::PrintToString(step.numbers));
        Draw(step.numbers);
        EXPECT_EQ(Shown(), step.shown);
        EXPECT_EQ(cells.size(), step.made);
        EXPECT_EQ(holder->GetTransform()->GetChildCount(), static_cast<int>(step.made));
        EXPECT_EQ(cells.front().Get(), first);
    }
    // The entry with nothing to show hid its own cell, not another.
    EXPECT_FALSE(cells[1]->GetGameObject()->IsActiveSelf());
    EXPECT_TRUE(cells[2]->GetGameObject()->IsActiveSelf());
}

TEST_F(ViewBindingsDraw, ATemplateWithoutTheViewIsReportedAndLeavesNothing) {
    cell = &host.GetRuntime().LoadTemplate("Bare");
    Draw({1, 2});
    EXPECT_TRUE(cells.empty());
    EXPECT_TRUE(host.GetLog().Contains(Engine::LogLevel::Error, "no cell"));
    // The frame lets a deferred destruction take effect before the holder's children are counted.
    host.StepFrames(1);
    EXPECT_EQ(holder->GetTransform()->GetChildCount(), 0);
}

}  // namespace ViewBindingsDrawTestsLocal
