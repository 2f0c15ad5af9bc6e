#pragma once

// The window class lives with the HUD, which shows and hides it by type.
#include "hud/windows/CloudSaveSyncWindow.h"
