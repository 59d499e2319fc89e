// Palette and static game screen.
#include "presentation/screen.h"

void SetUpPalette() {}
void DrawGameScreen() {}
