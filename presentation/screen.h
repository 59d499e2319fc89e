// SPDX-License-Identifier: GPL-3.0-or-later
// The palette and the static game screen: frame, felt, labels, fields, Give Up button.
#pragma once

void SetUpPalette();
void DrawGameScreen();
