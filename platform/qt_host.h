// SPDX-License-Identifier: GPL-3.0-or-later
// The real host: the Qt main window with its menu bar and a canvas widget, SDL audio.
#pragma once

#include <memory>

#include "media_host.h"

class QtHost : public MediaHost {
public:
    QtHost();
    ~QtHost() override;

    void openWindow(const WindowSpec& spec) override;
    void showCanvas(const std::uint32_t* pixels, int width, int height, Rect changed) override;
    void handleMessages() override;
    void waitForMessage(bool idle) override;
    void setMenuEnabled(const std::string& popup, bool enabled) override;
    void showBoardCursor(Rect cell) override;
    void showPickRings(const std::vector<Rect>& tiles) override;
    void showCanvasLine(Rect area, const std::string& text) override;
    void setMenuItemChecked(const std::string& item, bool checked) override;
    int messageBox(const std::string& title, const std::string& text, int buttons, int icon) override;
    void sleepMs(int milliseconds, int quietPasses) override;
    int secondsSinceMidnight() override;
    void playWave(const Wave& wave) override;
    void beep() override;
    void waitOutWave(const Wave& wave) override;
    bool keptOption(Option option, bool byDefault) override;
    void useOption(Option option, bool on) override;

    // For the benchmarks: whether the main window is on the screen, and where on the
    // screen a canvas pixel lies.
    bool windowExposed() const;
    void canvasToScreen(int x, int y, int& screenX, int& screenY) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

// The Qt application, which a QtHost needs; made first, before the host.
class QtApplication {
public:
    QtApplication(int& argc, char** argv);
    ~QtApplication();

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};
