/*
 * Checks how taps on the companion upgrade window reach its view model. Each case builds a
 * recording model with two fixed flags, hands it to a window through Init, calls one of the
 * window's two click handlers and compares the calls the model received. The flags stand for the
 * level still having room and for the price being covered, and they are set before Init, so the
 * window sees them from the start.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "companion/windows/CompanionFriendshipUpgradeWindow.h"
#include "companion/windows/ICompanionFriendshipUpgradeWindowViewModel.h"
#include "platform/core/GameObject.h"
#include "tests/support/TestHost.h"

namespace FriendshipWindowTapsTestsLocal {

// Any upgrade window model, recording what the window asks of it.
class RecordingUpgradeModel : public Tundralis::ICompanionFriendshipUpgradeWindowViewModel {
public:
    // Both flags are set in the constructor and stay fixed, so one model stands for one state of
    // level and price.
    RecordingUpgradeModel(bool canIncrease, bool hasEnough) {
        _canIncrease.SetValue(canIncrease);
        _hasEnough.SetValue(hasEnough);
    }
    std::string WindowTitle() const override { return "Title"; }
    Brask::Reactive::ReactiveProperty<bool>& HasEnoughResources() override { return _hasEnough; }
    Brask::Reactive::ReactiveProperty<bool>& CanIncrease() override { return _canIncrease; }
    std::string PaidOptionBtnLabel() const override { return "Paid"; }
    std::string FreeOptionBtnLabel() const override { return "Free"; }
    int FriendshipAmountForPaidOption() const override { return 5; }
    int FriendshipAmountForFreeOption() const override { return 1; }
    const std::string& ResourceIconForPaidOption() const override { return _icon; }
    const std::string& HeaderIcon() const override { return _icon; }
    void HandleFreeUpgradeButtonClick() override { calls.push_back("free"); }
    void HandlePaidUpgradeButtonClick() override { calls.push_back("paid"); }
    void OnNotEnoughResources() override { calls.push_back("offer"); }
    void Dispose() override {}

    // The handlers the model received, in order. An empty list means the window swallowed the tap.
    std::vector<std::string> calls;

private:
    Brask::Reactive::ReactiveProperty<bool> _hasEnough;
    Brask::Reactive::ReactiveProperty<bool> _canIncrease;
    std::string _icon;
};

// A tap on either button of the window, by what its model says of the level and the price.
struct TapCase {
    const char* name;
    bool canIncrease;
    bool hasEnough;
    bool paid;
    // The exact list expected, so a second call or a wrong handler fails the case as well.
    std::vector<std::string> calls;
};

void PrintTo(const TapCase& c, std::ostream* os) { *os << c.name; }

class FriendshipUpgradeWindowTaps : public ::testing::TestWithParam<TapCase> {
protected:
    // Set up anew for each case, before the test body creates its game object.
    Tests::TestHost host;
};

TEST_P(FriendshipUpgradeWindowTaps, ReachTheModelOnlyBelowTheMaximumAndOfferAMissingPrice) {
    auto* window = Engine::GameObject::Create("UpgradeWindow")->AddComponent<Tundralis::CompanionFriendshipUpgradeWindow>();
    auto model = std::make_shared<RecordingUpgradeModel>(GetParam().canIncrease, GetParam().hasEnough);
    window->Init(model);
    // The window must hold this very model, or the calls compared below would say nothing about
    // the tap.
    ASSERT_EQ(window->ViewModel(), model.get());
    if (GetParam().paid) window->OnPaidButtonClicked();
    else window->OnFreeButtonClicked();
    EXPECT_EQ(model->calls, GetParam().calls);
}

// The free case below the maximum has hasEnough false, so a free tap must not depend on the price.
// The paid case with true and false must give "offer" and no "paid".
INSTANTIATE_TEST_SUITE_P(
    Companion, FriendshipUpgradeWindowTaps,
    ::testing::Values(TapCase{"FreeBelowTheMaximum", true, false, false, {"free"}},
                      TapCase{"FreeAtTheMaximum", false, true, false, {}},
                      TapCase{"PaidWithThePrice", true, true, true, {"paid"}},
                      TapCase{"PaidWithoutThePrice", true, false, true, {"offer"}},
                      TapCase{"PaidAtTheMaximum", false, true, true, {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace FriendshipWindowTapsTestsLocal
