// SPDX-License-Identifier: GPL-3.0-or-later
// Messages over the felt and the game's sounds.
#include "presentation/messages.h"

#include "runtime/media.h"

namespace {

constexpr const char* kPickSoundFile = "OTO1.WAV";
constexpr const char* kOverSoundFile = "OVER.WAV";

}  // namespace

void WriteMessage(const std::string& text, int x, int y, int shadowColor, int faceColor) {
    DrawText(x, y, text, 3, 3, shadowColor);
    DrawText(x - 2, y - 2, text, 3, 3, faceColor);
}

// Read anew at each play, so that a sound file replaced meanwhile plays as it is now; one
// that cannot be played is skipped in silence.
void PlayPickSound() { PlaySound(kPickSoundFile); }

void PlayOverSound() { PlaySound(kOverSoundFile); }
