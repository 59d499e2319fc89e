// SPDX-License-Identifier: GPL-3.0-or-later
// The game's state: every global of the game, defined once in one struct and reset from it
// as a whole, under the design's names. The other game folders read and write these; the
// header itself includes nothing of the game, only the runtime, so it stands beneath them.
#pragma once

#include <cstdint>
#include <string>

#include "runtime/media.h"
#include "runtime/recordfile.h"
#include "state/board_geometry.h"

struct HiScoreEntry {
    std::string ScoreText;     // score as number text; " " when blank
    std::string ReservedText;  // 16 bytes kept with the record, never interpreted
};

// What the last selection handler asked the command loop to do.
enum class Command : std::int16_t { None, Play, PlayEasy, ShowHiScores, EraseHiScores, Quit };
enum class Mode : std::int16_t { Normal, Easy };  // the easy mode has no clock and no points
// Whether a cell was dealt face down: the cover stays with the cell, whatever tile drops into it.
enum class Cover : std::int16_t { Open, FaceDown };

struct GameState {
    // The command loop.
    Command PendingCommand = Command::None;

    // The course of a game.
    std::int32_t Points = 0;     // points of the running game; 0 while idle
    std::int16_t Round = 0;      // running round, from 1; 0 while idle
    std::int16_t TimeLeft = 0;   // clock units left in the round
    std::int16_t TickCount = 0;  // clock steps since the last unit, 0..100
    Mode GameMode = Mode::Normal;
    std::int16_t GameOver = 0;   // 1 once the round's time has run out
    // The board cursor of a game played from the keyboard: its cell, and 1 while it is
    // shown (from an arrow key until the mouse is used).
    std::int16_t CursorCol = 0, CursorRow = 0, CursorShown = 0;

    // The board. Indices 0..200; 1..170 are the cells, the rest stay 0 so that the cell
    // below the bottom row reads as empty.
    std::int16_t BoardKind[201] = {};   // tile kind 1..34, 0 = empty
    Cover BoardCover[201] = {};

    // The picks of a round.
    std::int16_t PickCol1 = 0, PickRow1 = 0, PickKind1 = 0;
    Cover PickCover1 = Cover::Open;
    std::int16_t PickCol2 = 0, PickRow2 = 0, PickKind2 = 0;
    Cover PickCover2 = Cover::Open;
    std::int16_t PairsCleared = 0;  // pairs removed in the round; 85 = the board is empty
    // The tiles that carry the pick mark, by their cells' origins (x = -1: none), which the
    // window rings under the clear pick mark while the board is in view.
    std::int16_t MarkedX[2] = {-1, -1}, MarkedY[2] = {-1, -1};
    bool MarksInView = true;

    // The pictures.
    Picture TileSheet;    // "MAJ8B.BMP": tile faces and the tile back
    Picture FigureSheet;  // "Figure.BMP": the digits of the time display
    Picture EdgeStrip;    // the 37 × 7 lower edge of a tile, made by DrawGameScreen

    // The held game's screen: the felt as it was when the game was held.
    Picture FeltUnderHold;

    // The hi-score table, rank 1 first, as last read from the score file, and the score
    // file's two fields while it is open.
    HiScoreEntry HiScoreTable[5];
    Field ScoreField, ReservedField;

    // The random generator's running state.
    std::uint32_t RandomState = 204;
};

extern GameState TheGame;

// Every value back at its value at program start, so that one process (a test) can run the
// program many times.
void ResetGameState();

// The design's names.
inline Command& PendingCommand = TheGame.PendingCommand;
inline std::int32_t& Points = TheGame.Points;
inline std::int16_t& Round = TheGame.Round;
inline std::int16_t& TimeLeft = TheGame.TimeLeft;
inline std::int16_t& TickCount = TheGame.TickCount;
inline Mode& GameMode = TheGame.GameMode;
inline std::int16_t& GameOver = TheGame.GameOver;
inline std::int16_t& CursorCol = TheGame.CursorCol;
inline std::int16_t& CursorRow = TheGame.CursorRow;
inline std::int16_t& CursorShown = TheGame.CursorShown;
inline std::int16_t (&BoardKind)[201] = TheGame.BoardKind;
inline Cover (&BoardCover)[201] = TheGame.BoardCover;
inline std::int16_t& PickCol1 = TheGame.PickCol1;
inline std::int16_t& PickRow1 = TheGame.PickRow1;
inline std::int16_t& PickKind1 = TheGame.PickKind1;
inline Cover& PickCover1 = TheGame.PickCover1;
inline std::int16_t& PickCol2 = TheGame.PickCol2;
inline std::int16_t& PickRow2 = TheGame.PickRow2;
inline std::int16_t& PickKind2 = TheGame.PickKind2;
inline Cover& PickCover2 = TheGame.PickCover2;
inline std::int16_t& PairsCleared = TheGame.PairsCleared;
inline Picture& TileSheet = TheGame.TileSheet;
inline Picture& FigureSheet = TheGame.FigureSheet;
inline Picture& EdgeStrip = TheGame.EdgeStrip;
inline Picture& FeltUnderHold = TheGame.FeltUnderHold;
inline HiScoreEntry (&HiScoreTable)[5] = TheGame.HiScoreTable;
inline Field& ScoreField = TheGame.ScoreField;
inline Field& ReservedField = TheGame.ReservedField;
inline std::uint32_t& RandomState = TheGame.RandomState;
