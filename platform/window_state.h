// SPDX-License-Identifier: GPL-3.0-or-later
// What the window keeps between runs in the player's config folder: its place, size and
// full-screen state in window.conf, the player's options in options.conf. What another
// program or a damaged disk left there never holds the game up: a file that is no regular
// file is not opened, a lock on it that stays taken is waited for only a moment, and a kept
// place that no window of the game could have had is not used.
#pragma once

#include <QRect>
#include <QSize>

struct WindowState {
    QRect place;  // the window's client area while neither maximised, full screen nor minimised
    bool maximized = false;
    bool fullScreen = false;
};

// What the last run kept; `fallback` where it kept nothing usable. A kept place counts only
// if it is at least `smallest` and lies on one of the screens, at least in part.
WindowState ReadWindowState(const WindowState& fallback, QSize smallest);

// Keeps `state` for the next run. Not kept, with a line on standard error, when window.conf or
// its lock is no regular file or another program holds the lock for longer than a moment.
void SaveWindowState(const WindowState& state);

// An option of the player's as options.conf keeps it; `byDefault` where it keeps none.
bool ReadKeptOption(const char* key, bool byDefault);
// Keeps an option for the next run, under the same guards as the window's state; the file is
// left alone when it holds that value already.
void SaveKeptOption(const char* key, bool on);
