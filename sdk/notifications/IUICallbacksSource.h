#pragma once

namespace Brask::UICore {
class IUICallbacksBridge;
}

namespace Tundralis::UI {

// The UI facade's callbacks bridge, for models that follow what the UI shows.
class IUICallbacksSource {
public:
    virtual ~IUICallbacksSource() = default;

    // Null while the facade is not there.
    virtual Brask::UICore::IUICallbacksBridge* UICallbacks() = 0;
};

}  // namespace Tundralis::UI
