/*
 * Holds the id, level and icon taken from an offer and serves them through the type view model
 * interface. Derived kinds reach the models holder through a protected accessor; it is a raw
 * pointer that may be null, so they check it before use.
 */
#pragma once

#include <string>

#include "upgrades/windows/IProgressableTypeViewModel.h"

namespace Tundralis {

class IModelsHolder;
class IProgressableUpgradeAvailableViewModel;

// The plain type view model: the offer's id, level and icon.
class BaseProgressableTypeViewModel : public IProgressableTypeViewModel {
public:
    BaseProgressableTypeViewModel(const IProgressableUpgradeAvailableViewModel& offer, IModelsHolder* models);

    ProgressableId Id() const override { return _id; }
    int Level() const override { return _level; }
    const std::string& Icon() const override { return _icon; }

protected:
    IModelsHolder* Models() const { return _models; }

private:
    ProgressableId _id;
    int _level;
    std::string _icon;
    IModelsHolder* _models;
};

}  // namespace Tundralis
