/*
 * Contract between the scene-loading screen and whatever feeds it: a progress value and a hint
 * text, both reactive, so the screen subscribes to them rather than polling.
 */
#pragma once

#include <string>

#include "framework/IDisposable.h"
#include "framework/reactive/IReactiveProperty.h"

namespace Tundralis::UI {

// What the scene-loading screen shows.
class ISceneLoadingWindowViewModel : public Brask::IDisposable {
public:
    ~ISceneLoadingWindowViewModel() override = default;

    virtual Brask::Reactive::IReactiveProperty<float>* CurrentProgress() = 0;
    virtual Brask::Reactive::IReactiveProperty<std::string>* CurrentLoadingText() = 0;
};

}  // namespace Tundralis::UI
