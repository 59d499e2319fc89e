// Status panel.
#include "presentation/status.h"

#include "services/media.h"

void ShowRound() {}
void ShowPoints() {}
void ClockTick() { Pause(1); }
