#pragma once

#include <string>

#include "framework/IDisposable.h"
#include "framework/reactive/IReactiveProperty.h"
#include "platform/core/Event.h"

namespace Tundralis {

// A labelled integer stat. StatValueUpdated carries (old shown value, new
// stat value) at every change of the stat, also when the shown value is left
// to an animating owner.
class IStatViewModel : public Brask::IDisposable {
public:
    virtual Brask::Reactive::IReactiveProperty<int>* StatValue() = 0;
    virtual const std::string& Label() const = 0;
    virtual const std::string& Icon() const = 0;
    virtual Engine::Event<int, int>& StatValueUpdated() = 0;
    virtual void SetValue(int newValue) = 0;
};

}  // namespace Tundralis
