// SPDX-License-Identifier: GPL-3.0-or-later
// Messages over the felt and the game's sounds.
#include "presentation/messages.h"

#include "runtime/media.h"
#include "state/game_state.h"

namespace {

// Opens, plays to its end and closes a sound; a missing file is silently skipped.
void PlayToEnd(SoundDevice& device, const std::string& file, const std::string& alias) {
    SendSoundCommand(device, "OPEN " + file + " ALIAS " + alias);
    SendSoundCommand(device, "PLAY " + alias + " NOTIFY WAIT");
    SendSoundCommand(device, "CLOSE " + alias);
}

}  // namespace

void WriteMessage(const std::string& text, int x, int y, int shadowColor, int faceColor) {
    DrawText(x, y, text, 3, 3, shadowColor);
    DrawText(x - 2, y - 2, text, 3, 3, faceColor);
}

void PlayPickSound() { PlayToEnd(PickSound, "OTO1.WAV", "WAVE1"); }

void PlayOverSound() { PlayToEnd(OverSound, "OVER.WAV", "WAVE6"); }
