/*
 * Holds the single choice a flat show reads, full screen or not, as a plain value with one shared
 * preset.
 */
#pragma once

#include "ui_framework/controllers/IFlatShowStrategy.h"

namespace Brask::UICore {

struct FlatShowStrategy final : IFlatShowStrategy {
    constexpr explicit FlatShowStrategy(bool fullScreen) : FullScreen(fullScreen) {}

    bool GetFullScreen() const override { return FullScreen; }

    bool FullScreen;

    static const FlatShowStrategy Default;
};

}  // namespace Brask::UICore
