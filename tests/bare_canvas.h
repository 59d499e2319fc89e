// SPDX-License-Identifier: GPL-3.0-or-later
// A bare canvas of the game screen's size on a headless host, with every service and game
// value as at program start: for the tests and fuzz targets that call routines directly.
#pragma once

#include "runtime/canvas.h"
#include "platform/headless_host.h"
#include "runtime/program.h"
#include "runtime/service_state.h"
#include "state/game_state.h"

inline void UseBareCanvas(HeadlessHost& host) {
    UseHost(host);
    ResetServices();
    ResetGameState();
    ResizeCanvas(667, 544);
}
