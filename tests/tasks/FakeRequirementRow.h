/*
 * Keeps one requirement row in memory: the getters return the same reactive properties that the
 * constructor fills, so a test can change a row after something has bound to it, while the button
 * and Dispose only count their calls.
 */
#pragma once

#include <memory>
#include <string>

#include "framework/reactive/ReactiveListProperty.h"
#include "framework/reactive/ReactiveProperty.h"
#include "tasks/view_models/ITaskItemRequirementViewModel.h"

namespace TasksTests {

// A row whose state the test sets.
class FakeRow : public Tundralis::UI::Tasks::ITaskItemRequirementViewModel {
public:
    explicit FakeRow(std::string text, bool done = false) {
        description.SetValue(std::move(text));
        completed.SetValue(done);
    }
    Brask::Reactive::IReactiveProperty<std::string>& Icon() override { return icon; }
    Brask::Reactive::IReactiveProperty<std::string>& Description() override { return description; }
    Brask::Reactive::IReactiveProperty<bool>& IsCompleted() override { return completed; }
    Rows& SubRequirementsViews() override { return subRows; }
    void HandleShowSourceButtonClick() override { ++taps; }
    void Dispose() override { ++disposed; }

    Brask::Reactive::ReactiveProperty<std::string> icon;
    Brask::Reactive::ReactiveProperty<std::string> description;
    Brask::Reactive::ReactiveProperty<bool> completed;
    Brask::Reactive::ReactiveListProperty<std::shared_ptr<Tundralis::UI::Tasks::ITaskItemRequirementViewModel>> subRows;
    // The test reads both counters; a second Dispose shows as 2, and the row's properties keep
    // their values after it.
    int taps = 0;
    int disposed = 0;
};

}  // namespace TasksTests
