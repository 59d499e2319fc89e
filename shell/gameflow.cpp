// Game flow.
#include "shell/gameflow.h"

std::int32_t Points;
std::int16_t Round, TimeLeft, TickCount, GameMode, GameOver;
SoundDevice PickSound, OverSound;

void RunGame() {}
