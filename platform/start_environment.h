// SPDX-License-Identifier: GPL-3.0-or-later
// The settings of the environment that the program and Qt read at start-up, mended before Qt
// reads them: what the rules for them call invalid is ignored, as if it were not set.
#pragma once

// A relative XDG base folder (XDG_CONFIG_HOME, XDG_RUNTIME_DIR and the rest) is ignored, as the
// base directory rules say: the program runs in its play folder, where it would lead. A
// QT_SCALE_FACTOR that is no positive number is ignored with a line on standard error. Called
// before the Qt application is made.
void MendStartEnvironment();
