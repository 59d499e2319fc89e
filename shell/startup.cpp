// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up, the command loop, the selection handlers and the error trap.
#include "shell/startup.h"

#include "board/board.h"
#include "hiscores/hifile.h"
#include "hiscores/hitable.h"
#include "presentation/regions.h"
#include "presentation/screen.h"
#include "presentation/tiles.h"
#include "runtime/canvas.h"
#include "runtime/media.h"
#include "runtime/options.h"
#include "runtime/program.h"
#include "runtime/service_state.h"
#include "runtime/translate.h"
#include "runtime/window.h"
#include "state/game_state.h"
#include "shell/gameflow.h"

#include <cstdio>

namespace {

WindowSpec MainFormSpec() {
    WindowSpec spec;
    spec.title = Zelmora::Text("Zelmora for Windows");
    spec.x = 37;
    spec.y = 44;
    spec.outerWidth = 674;
    spec.outerHeight = 590;
    spec.canvasWidth = 667;
    spec.canvasHeight = 544;
    spec.popups = {{"PLAY0", Zelmora::Text("ｹﾞｰﾑ"), 'G'}, {"HI0", Zelmora::Text("ﾊｲ ｽｺｱｰ"), 0},
                   {"OPT0", Zelmora::Text("ｵﾌﾟｼｮﾝ"), 'O'}};
    // Each item with its selection handler.
    spec.items = {
        {"PLAY0", "PLAY1", Zelmora::Text("ﾌﾟﾚｲ"), "Ctrl+N", FE_PLAY1_ON},
        {"PLAY0", "PLAY2", Zelmora::Text("ﾌﾟﾚｲ ｲｰｼﾞｰ ﾓｰﾄﾞ "), "", FE_PLAY2_ON},
        {"PLAY0", "SEPA0", ""},
        {"PLAY0", "VER", Zelmora::Text("ﾊﾞｰｼﾞｮﾝ情報"), "", FE_VER_ON},
        {"PLAY0", "SEPA1", ""},
        {"PLAY0", "CLOSE0", Zelmora::Text("Zelmoraの終了"), "Ctrl+Q", FE_CLOSE0_ON},
        {"HI0", "HI1", Zelmora::Text("ﾊｲ ｽｺｱｰの表示"), "", FE_HI1_ON},
        {"HI0", "SP101", ""},
        {"HI0", "HI2", Zelmora::Text("ﾊｲ ｽｺｱｰの消去"), "", FE_HI2_ON},
        {"OPT0", "OPT1", Zelmora::Text("ｻｳﾝﾄﾞ"), "", FE_OPT1_ON, true},
        {"OPT0", "OPT2", Zelmora::Text("見やすいﾏｰｸ"), "", FE_OPT2_ON, true},
    };
    spec.quitItem = "CLOSE0";  // during a game its shortcut closes the window
    return spec;
}

// The check items of the options popup and the options they set.
struct OptionItem {
    const char* name;
    Option option;
};
constexpr OptionItem kOptionItems[] = {{"OPT1", Option::Sound}, {"OPT2", Option::ClearPickMark}};

void TickOptionItems() {
    for (const OptionItem& item : kOptionItems) SetMenuItemChecked(item.name, OptionOn(item.option));
}

void FlipOption(Option option) {
    SetOption(option, !OptionOn(option));
    TickOptionItems();
}

constexpr const char* kFigureFile = "Figure.BMP";
constexpr const char* kTileFile = "MAJ8B.BMP";

void StartUp() {
    // Both sheets are decoded while the window is made.
    ReadPicturesAhead({kFigureFile, kTileFile});
    CreateMainForm(MainFormSpec());
    LoadOptions();
    TickOptionItems();
    MakePictureEmpty(FigureSheet);
    MakePictureEmpty(TileSheet);
    MakePictureEmpty(EdgeStrip);
    SetCanvasColors(10, 1);
    ClearCanvas();
    try {
        LoadPicture(FigureSheet, kFigureFile);
        LoadPicture(TileSheet, kTileFile);
        CreateBoardArrays();
        PendingCommand = Command::None;
        SetUpPalette();
        FillBox(0, 0, 800, 600, 0);
        TickCount = 0;
        TimeLeft = 0;
        Round = 0;
        Points = 0;
        LoadHiScores();
        DrawGameScreen();
        CommandLoop();
    } catch (const RuntimeError& error) {
        ErrorTrap(error);
    }
}

}  // namespace

int RunProgram(Host& host) {
    UseHost(host);
    ResetServices();
    ResetGameState();
    int status = 0;
    try {
        StartUp();
    } catch (const ProgramEnd& end) {
        status = end.status;
    } catch (const RuntimeError& error) {
        // Only the first steps of the start-up, before the error trap exists, get here.
        std::fprintf(stderr, "zelmora: error %d during start-up%s%s\n", error.number, error.what.empty() ? "" : ": ",
                     error.what.c_str());
        status = 1;
    }
    EndReadsAhead();
    return status;
}

void CommandLoop() {
    for (;;) {
        Points = 0;
        Round = 0;
        PairsCleared = 0;
        PendingCommand = Command::None;
        // Nothing happens while the program is idle, so it sleeps until a message arrives.
        if (EventPending())
            RunPendingEvent();
        else
            WaitForWindowMessage();
        if (TakeKeyPress(Key::Help)) ShowHowToPlay();
        switch (PendingCommand) {
        case Command::None: break;
        case Command::Play:
            GameMode = Mode::Normal;
            RunGame();
            break;
        case Command::PlayEasy:
            GameMode = Mode::Easy;
            FillBox(TimeField, 0);
            RunGame();
            break;
        case Command::Quit: EndProgram(0);
        case Command::ShowHiScores: ShowHiScores(); break;
        case Command::EraseHiScores:
            EraseHiScores();
            ShowHiScores();
            break;
        }
    }
}

// The box speaks to the player; the line on standard error says what failed, for a report.
void ErrorTrap(const RuntimeError& error) {
    std::fprintf(stderr, "zelmora: error %d%s%s\n", error.number, error.what.empty() ? "" : ": ", error.what.c_str());
    std::string text = Translate(Zelmora::Text("ｴﾗｰ%1が発生しました、[OK]ｸﾘｯｸすると終了します"), {NumberToText(error.number)});
    std::string line = PlayerLine(error);
    if (!line.empty()) text += "\n" + line;
    ShowMessageBox("error", text, 0, 0);
    EndProgram(1);
}

void FE_PLAY1_ON() { PendingCommand = Command::Play; }
void FE_PLAY2_ON() { PendingCommand = Command::PlayEasy; }
void FE_CLOSE0_ON() { PendingCommand = Command::Quit; }
void FE_HI1_ON() { PendingCommand = Command::ShowHiScores; }
void FE_HI2_ON() { PendingCommand = Command::EraseHiScores; }
void FE_OPT1_ON() { FlipOption(Option::Sound); }
void FE_OPT2_ON() { FlipOption(Option::ClearPickMark); }

void FE_VER_ON() {
    // The original box gives no version of ours; a translation puts the program's in its "%1".
    ShowMessageBox(Zelmora::Text("ﾊﾞｰｼﾞｮﾝ情報"),
                   //: The About box: the name, "%1" the version, the copyright and the licence.
                   Zelmora::Text("Zelmora for Windows  version 1.1   (c) 2026 the Zelmora developers"), 0, 3,
                   {ZELMORA_VERSION});
}

// The options come in a paragraph of their own, which keeps the rules' translations as they are.
void ShowHowToPlay() {
    ShowMessageBox(Zelmora::Text("遊び方"),
                   //: A paragraph on the rules, an empty line, then the keys, one a line.
                   Translate(Zelmora::Text("同じ種類の牌を2つ、盤のどこからでも続けてクリックすると、その2つが消え、上の牌が落ちてきます。"
                   "裏向きの牌は選んでいる間だけ表が見えるので、見た牌を覚えておきましょう。"
                   "各ラウンドには制限時間があり、ラウンドごとに短くなります。"
                   "盤を全部消すと、残り時間×ラウンド数が得点に加わり、すぐに次のラウンドが始まります。"
                   "時間切れでゲームオーバーです。"
                   "Give Up でゲームを終えると、得点が上位5位に入ればハイスコアに記録されます。"
                   "イージーモードには時間制限も得点もありません。"
                   "P キーか Pause キーで一時停止して盤を隠し、もう一度押すか盤をクリックすると再開します。"
                   "ほかのウィンドウに切り替えたり最小化したりしても一時停止します。"
                   "F11 で全画面表示を切り替えます。"
                   "矢印キーで盤の上のカーソルを動かし、スペースキーかリターンキーでその下の牌を選びます。Ctrl+G で Give Up します。Ctrl+N で新しいゲームを始め、Ctrl+Q で終了し、ゲームをしていない間は F1 でこの説明を表示します。")) +
                       "\n\n" +
                       //: The options, after the keys: the menu and its two items, as their captions.
                       Translate(Zelmora::Text("ｵﾌﾟｼｮﾝ ﾒﾆｭｰ: 「ｻｳﾝﾄﾞ」で音を出すかどうかを切り替え、「見やすいﾏｰｸ」で選んだ牌を専用の色の枠で囲みます。"
                                               "どちらも次の起動まで覚えています。")),
                   0, 3);
}
