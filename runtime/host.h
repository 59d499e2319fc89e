// SPDX-License-Identifier: GPL-3.0-or-later
// The narrow interface between the services and a platform: the real host (Qt window, SDL
// audio) and the headless host of the tests implement it. Plain types only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct Picture;
struct Wave;

struct MenuItemSpec {
    std::string popup;     // name of the popup the item belongs to ("PLAY0")
    std::string name;      // item name ("PLAY1"), empty caption for a separator
    std::string caption;   // UTF-8 caption; empty for a separator
    std::string shortcut{};  // key sequence in portable text ("Ctrl+N"), shown beside the caption
    // Run by the program's event queue when the item is chosen (window.h), never by the host;
    // none for a separator.
    void (*handler)() = nullptr;
    bool checkable = false;  // a check item, ticked or not (setMenuItemChecked)
};

struct WindowSpec {
    std::string title;
    int x, y;                        // outer position on the screen
    int outerWidth, outerHeight;     // outer size, best effort
    int canvasWidth, canvasHeight;   // client area, exact
    struct Popup {
        std::string name, caption;   // the host gets the caption with "&" before its access key
        char accessKey;              // 0 for none; CreateMainForm marks it in the caption
    };
    std::vector<Popup> popups;
    std::vector<MenuItemSpec> items;
    std::string quitItem{};          // its shortcut closes the window while the item cannot be chosen
};

// The keys the program reacts to: Hold (the player's pause) is P or the Pause key, Help is F1.
// The board keys play a game without the mouse: the arrows move the board cursor, Pick is
// Space or Return, GiveUp is Ctrl+G.
enum class Key { Hold, Help, Left, Right, Up, Down, Pick, GiveUp };
constexpr int kKeyCount = int(Key::GiveUp) + 1;

// The player's choices in the options popup, which the host keeps between runs.
enum class Option { Sound, ClearPickMark };
constexpr int kOptionCount = int(Option::ClearPickMark) + 1;

struct Rect {
    int x1, y1, x2, y2;  // inclusive; empty when x1 > x2
    constexpr bool empty() const { return x1 > x2; }
    bool operator==(const Rect&) const = default;
};
constexpr Rect kNoRect{0, 0, -1, -1};

class Host {
public:
    virtual ~Host() = default;

    // Window. The host reports mouse, key, shortcut, menu, minimise and close messages back
    // through the Window* functions of window.h while it handles messages.
    virtual void openWindow(const WindowSpec& spec) = 0;
    // Puts the changed part of the canvas (0xRRGGBB pixels, row-major) on the screen now. The
    // host may show `pixels` again until the next call, to repaint its window: the canvas
    // keeps them, as shown, while the host handles messages or shows a box.
    virtual void showCanvas(const std::uint32_t* pixels, int width, int height, Rect changed) = 0;
    // Handles every waiting window message; never waits.
    virtual void handleMessages() = 0;
    // Waits until a window message arrives, then handles every waiting one. `idle`: the
    // program has nothing to do until then (the command loop, a paused game), so the host
    // may let go of what it keeps running for a game, such as the sound device.
    virtual void waitForMessage(bool idle) = 0;
    virtual void setMenuEnabled(const std::string& popup, bool enabled) = 0;
    // The board cursor: an outline drawn by the window over the canvas, just inside the
    // canvas rectangle `cell`, at the window's scale; never part of the canvas's pixels.
    // An empty rectangle: no cursor.
    virtual void showBoardCursor(Rect cell) = 0;
    // The clear pick mark: a ring of two device pixels in a colour of its own, drawn by the
    // window over the canvas on the border of each canvas rectangle (a picked tile's mark),
    // one device pixel outside it and one inside, at any scale; never part of the canvas's
    // pixels. None: no rings.
    virtual void showPickRings(const std::vector<Rect>& tiles) = 0;
    // One line of text drawn by the window over the canvas, centred in the canvas rectangle
    // `area` at the window's scale; never part of the canvas's pixels. Empty text: none.
    virtual void showCanvasLine(Rect area, const std::string& text) = 0;
    virtual void setMenuItemChecked(const std::string& item, bool checked) = 0;
    // Modal box owned by the main window. buttons 0..5, icon 0..4; returns the button pressed.
    virtual int messageBox(const std::string& title, const std::string& text, int buttons, int icon) = 0;

    // Time.
    // Blocks; no messages are handled. Pauses follow each other on a fixed schedule of 10-ms
    // ticks (PauseSchedule): each ends `milliseconds` after the planned end of the one
    // before, so a late wake is made up by the pauses after it, unless the program waited in
    // between (for messages, a sound, a box) or was stopped for longer than the schedule
    // makes up. A request from outside to end the program (a signal) cuts the pause short,
    // as it does a sound and a box, and reaches the program as a close request.
    // `quietPasses`: this pause of 10 ms begins the first of that many passes of a loop that
    // each pause 10 ms and then handle messages, and show nothing unless a message comes;
    // the host may sleep through them (PauseSchedule::pause), and then handles no messages
    // in the passes that went by meanwhile.
    virtual void sleepMs(int milliseconds, int quietPasses) = 0;
    virtual int secondsSinceMidnight() = 0;       // local time of day, 0..86399

    // Sound.
    virtual void playWave(const Wave& wave) = 0;  // returns when the sound has been heard to its end
    virtual void beep() = 0;                      // returns at once
    // Returns when the sound would have been heard to its end, and plays nothing.
    virtual void waitOutWave(const Wave& wave) = 0;

    // Options. The player's last choice, kept between runs, or `byDefault` before any.
    virtual bool keptOption(Option option, bool byDefault) = 0;
    // The program goes by `on` from now: the host keeps it for the next run, and with Sound
    // off opens no audio device.
    virtual void useOption(Option option, bool on) = 0;

    // Decoding and drawing through the platform's libraries.
    // The bytes of an image file in `format` ("BMP") into `picture`; false when they are no
    // such image. Called on the threads that read pictures ahead, too. The image is decoded
    // into memory whose every byte is zero beforehand, so a pixel the reader leaves alone
    // comes out the same each time.
    virtual bool decodeImage(const unsigned char* bytes, std::size_t size, const char* format, Picture& picture) = 0;
    // The bytes of a WAV file into `wave`'s rate, channels, format and data; false, with
    // `why` in English, when they are no sound the decoder reads.
    virtual bool decodeWave(const std::vector<std::uint8_t>& file, Wave& wave, std::string& why) = 0;
    // The ink of a character of the canvas font in a cell of `width` × `height` pixels,
    // row-major: drawn at the cell's height, stretched to its width and cut off at its edges.
    virtual std::vector<bool> drawGlyph(char16_t character, int width, int height) = 0;
    // Loads the catalogue `name` from `folder` in place of the one before; an empty name only
    // drops that one. False: no catalogue is loaded now.
    virtual bool loadCatalogue(const std::string& name, const std::string& folder) = 0;
    // The text in the catalogue's language; unchanged when it does not hold it.
    virtual std::string translate(const std::string& source) = 0;
};
