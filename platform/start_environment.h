// SPDX-License-Identifier: GPL-3.0-or-later
// What the process is given and set to at start-up, before Qt runs: the settings of the
// environment that the program and Qt read, mended (what the rules for them call invalid is
// ignored, as if it were not set), and the allocator's heaps.
#pragma once

// A relative XDG base folder (XDG_CONFIG_HOME, XDG_RUNTIME_DIR and the rest) is ignored, as the
// base directory rules say: the program runs in its play folder, where it would lead. A
// QT_SCALE_FACTOR that is no positive number is ignored with a line on standard error. Called
// before the Qt application is made.
void MendStartEnvironment();
// The allocator keeps one heap for all threads. Each thread that allocates would otherwise
// get a heap of its own, kept for the program's life: the start-up's short-lived threads (the
// pictures read ahead, the menu typeface's search) would leave their freed memory in heaps
// that no later allocation uses. Called before any thread starts.
void KeepOneHeap();
