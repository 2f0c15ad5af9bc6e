/*
 * Declares the model behind one mission's row: the mission's kind and the observable values a view
 * binds to. Those values are stored results of the last Refresh, so reading a property does not
 * query the missions' model.
 */
#pragma once

#include <string>

#include "framework/reactive/ReactiveProperty.h"
#include "passes/DailyMissionType.h"
#include "passes/ui/IDailyMissionRowViewModel.h"

namespace Tundralis {
class DailyMissionsModel;
}

namespace Tundralis::UI {

// A mission's row over the missions' model; the window's model refreshes it.
class DailyMissionRowViewModel final : public IDailyMissionRowViewModel {
public:
    DailyMissionRowViewModel(DailyMissionsModel& missions, DailyMissionType type);

    // "Break objects" and the like, by kind.
    static const char* Describe(DailyMissionType type);

    DailyMissionType Type() const { return _type; }
    Brask::Reactive::IReactiveProperty<std::string>& DescriptionText() override { return _descriptionText; }
    Brask::Reactive::IReactiveProperty<std::string>& ProgressText() override { return _progressText; }
    Brask::Reactive::IReactiveProperty<bool>& IsClaimAvailable() override { return _isClaimAvailable; }
    Brask::Reactive::IReactiveProperty<bool>& IsFinished() override { return _isFinished; }
    void Claim() override;
    // Updates everything but the description, which depends only on the kind and stays as
    // constructed.
    void Refresh();

private:
    // Held by reference, so the missions' model must outlive the row.
    DailyMissionsModel& _missions;
    // Picks this row's mission in the calls to the missions' model.
    DailyMissionType _type;
    Brask::Reactive::ReactiveProperty<std::string> _descriptionText;
    Brask::Reactive::ReactiveProperty<std::string> _progressText;
    Brask::Reactive::ReactiveProperty<bool> _isClaimAvailable;
    Brask::Reactive::ReactiveProperty<bool> _isFinished;
};

}  // namespace Tundralis::UI
