// SPDX-License-Identifier: GPL-3.0-or-later
// The floor that the program's start-up and memory are measured against: a bare Qt window
// with one menu and a 667 × 544 image painted once, from the same Qt as the program. Prints
// the wall and CPU milliseconds from the exec of this process to its first painted frame
// (first_frame.h), then ends, or with "stay" goes on running until it is killed. With
// "japanese" its menu is captioned in half-width katakana as the game's are, which the
// default typeface lacks: Qt then finds and loads a Japanese one, as it does for the game.
// Usage: bench_bare_window LAUNCH [stay] [japanese], where LAUNCH is the wall time of the
// exec in seconds since the epoch (bash: "$EPOCHREALTIME").
#include <QApplication>
#include <QImage>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "first_frame.h"

namespace {

double launchSeconds;
bool stay = false;

class Frame : public QWidget {
public:
    Frame() : image(667, 544, QImage::Format_RGB32) {
        image.fill(Qt::darkGreen);
        setMinimumSize(image.size());
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter(this).drawImage(0, 0, image);
        if (reported) return;
        reported = true;
        // The frame is flushed to the window once this paint has returned.
        QTimer::singleShot(0, this, [] {
            ReportFirstFrame(launchSeconds);
            if (!stay) QCoreApplication::quit();
        });
    }

private:
    QImage image;
    bool reported = false;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s LAUNCH-SECONDS [stay] [japanese]\n", argv[0]);
        return 2;
    }
    launchSeconds = std::strtod(argv[1], nullptr);
    bool japanese = false;
    for (int i = 2; i < argc; ++i) {
        stay = stay || std::strcmp(argv[i], "stay") == 0;
        japanese = japanese || std::strcmp(argv[i], "japanese") == 0;
    }
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle("bare window");
    window.menuBar()->addMenu(japanese ? "ｹﾞｰﾑ(&G)" : "Game")->addAction("Quit", &app, &QCoreApplication::quit);
    window.setCentralWidget(new Frame);
    window.show();
    return app.exec();
}
