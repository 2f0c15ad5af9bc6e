#pragma once

namespace Brask::Reactive {
class IReactivePropertyObserver;
}

namespace Brask::UICore {
class IHintsOwner;
}

namespace Tundralis::UI {

class IDogScavengeButtonViewModel;

// The HUD's dog button view as the HUD window binds it (CompanionGoToScavengeButtonView implements it).
class IDogScavengeButtonView {
public:
    virtual ~IDogScavengeButtonView() = default;
    virtual void Init(IDogScavengeButtonViewModel& viewModel, Brask::Reactive::IReactivePropertyObserver& observer,
                      Brask::UICore::IHintsOwner* hintsOwner) = 0;
};

}  // namespace Tundralis::UI
