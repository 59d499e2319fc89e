// SPDX-License-Identifier: GPL-3.0-or-later
// The player's options: Sound (on by default) and the clear pick mark (off by default),
// kept by the host between runs. The shell's options popup sets them; the sounds and the
// pick marks go by them.
#pragma once

#include "host.h"

// Takes the choices kept from the last run; called at start-up, once the window is open.
void LoadOptions();
bool OptionOn(Option option);
// From now on the program goes by `on`, and the next run too.
void SetOption(Option option, bool on);
