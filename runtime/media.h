// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures and block copies, scaled text, message boxes, sounds, pauses,
// the beep, the time of day, the random generator and the number/text conversions.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// An off-screen image, or empty. Pixels are 0xRRGGBB, row-major.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
    bool empty() const { return pixels.empty(); }
};

void MakePictureEmpty(Picture& picture);
// Reads a Windows bitmap file by name: 63 when it cannot be opened, 75 when it is not a
// bitmap or cannot be read whole, 7 when its image would not fit in memory, 1001 when the
// picture already holds an image, 5 for a name over 128 bytes.
void LoadPicture(Picture& picture, const std::string& fileName);
// Starts reading and decoding bitmap files on a thread of their own, so that the program's
// next LoadPicture of each finds it done. That call raises what the read found, as if it
// had read the file itself.
void ReadPicturesAhead(const std::vector<std::string>& fileNames);
// Waits for the reads ahead that no LoadPicture took, and forgets them: the program ends
// before the libraries their threads use do.
void EndReadsAhead();
void CreatePicture(Picture& picture, int width, int height);  // all white
void ReleasePicture(Picture& picture);
// Surfaces are pictures or the canvas, named by 0. Copies are clipped to both surfaces.
void CopyBlock(Picture* dest, int dx, int dy, int width, int height, const Picture* source, int sx, int sy);
void DrawPicture(Picture* dest, const Picture& picture, int x, int y);

// Text on the canvas in palette colour `color`, each character in a cell of 8 × scaleX by
// 16 × scaleY pixels, the first cell's top-left at (x, y); transparent background. The text
// ends at its first zero byte.
void DrawText(int x, int y, const std::string& text, int scaleX, int scaleY, int color);

// Modal box owned by the main window. buttons: 0 OK, 1 OK/Cancel, 2 Abort/Retry/Ignore,
// 3 Yes/No/Cancel, 4 Yes/No, 5 Retry/Cancel. icon: 0 stop, 1 question, 2 exclamation,
// 3 information, 4 none. Result: 0 OK, 1 Cancel, 2 Abort, 3 Retry, 4 Ignore, 5 Yes, 6 No.
// The title and the text are shown translated (translate.h), `args` put in the text's "%1" ….
int ShowMessageBox(const std::string& title, const std::string& text, int buttons, int icon,
                   const std::vector<std::string>& args = {});

// Plays the sound file `fileName` and returns when it has been heard to its end. A file that
// cannot be read or played (missing, damaged, no memory for it) is silent at once: false.
bool PlaySound(const std::string& fileName);

void Pause(int hundredths);   // 0..65535 hundredths of a second; no messages meanwhile
void Beep();
int SecondsSinceMidnight();   // hour × 3600 + minute × 60 + second of the local time

// The random generator steps the state it is given: the game keeps its own (RandomState).
double Random(std::uint32_t& state);                    // 0 < r < 1, a multiple of 2^-23
void Randomize(std::uint32_t& state, std::int32_t seed); // exclusive or into the running state

std::string NumberToText(long n);  // " 7", "-7"
long TextToNumber(const std::string& text);
