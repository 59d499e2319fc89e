// SPDX-License-Identifier: GPL-3.0-or-later
// The status panel: round, time and points, and the clock step.
#pragma once

void ShowRound();
void ShowPoints();
void ClockTick();
