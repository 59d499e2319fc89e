// SPDX-License-Identifier: GPL-3.0-or-later
// Small changes of the canvas, put straight into the X11 window over Qt's own connection to
// the display. Qt's flush of its backing store goes through shared memory, which suits the
// large paints; for the time field once a second it would send a put, then have the server
// report its end to Qt's loop, and wait for that report before the next change. A plain put
// of the few pixels over the connection is one write, and the program's loop stays asleep.
#pragma once

#include <QRect>
#include <cstdint>
#include <vector>

class QImage;
class QWindow;
struct xcb_connection_t;

class X11Put {
public:
    ~X11Put();
    // Puts the device pixels `area` of the window's backing store `image` into `window` and
    // flushes the connection. false: not done (no X11 display, a window whose pixels are not
    // 32-bit 0xRRGGBB, an area too large for one plain request); Qt's flush must show it.
    bool put(QWindow* window, const QImage& image, QRect area);

private:
    bool lookedUp = false;  // for Qt's connection to an X11 display
    xcb_connection_t* connection = nullptr;
    std::uint32_t window = 0;     // the X11 window the graphics context was made for
    std::uint32_t context = 0;
    std::uint8_t depth = 0;
    bool usable = false;
    std::vector<std::uint32_t> pixels;  // the area's rows, one after another

    bool prepare(QWindow* window);
};
