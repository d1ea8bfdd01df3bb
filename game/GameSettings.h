#pragma once
// The game's settings and their built-in values: the three links the menus and
// dialogs open, and the ad networks' ids. A settings file (--settings) may set
// any of them; RegisterGame declares them to the engine before it is read.
//
// The built-in ids are placeholders in the shapes the real ones take, so no
// real id is written into the game's code: a release build brings its own in
// its settings file.
#include "engine/services/Settings.h"

const engine::Settings::Values& GameSettingsDefaults();
