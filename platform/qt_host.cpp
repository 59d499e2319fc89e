// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt window. The canvas widget shows the retained canvas as large as the window allows
// at any device scale (scaled_view.h) and maps the mouse back to canvas pixels.
// The game's pauses keep a fixed schedule, and Qt's loop runs only when what can give it
// work has something for it (loop_watch.h).
#include "qt_host.h"

#include <stdlib.h>

#include <QApplication>
#include <QBackingStore>
#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QFontMetrics>
#include <QIcon>
#include <QImage>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QScreen>
#include <QShortcut>
#include <QSocketNotifier>
#include <QTimer>
#include <QTranslator>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "end_signals.h"
#include "loop_watch.h"
#include "overlays.h"
#include "pause_schedule.h"
#include "scaled_view.h"
#include "sdl_audio.h"
#include "start_environment.h"
#include "tick_timer.h"
#include "runtime/sound_file.h"
#include "runtime/translate.h"
#include "runtime/window.h"
#include "window_state.h"
#include "x11_put.h"

namespace {

// The game's keys: P or Pause, F1, the arrows, Space or Return, Ctrl+G. Reports one and
// returns true if `e` is one of them.
bool ReportGameKey(QKeyEvent* e) {
    Qt::KeyboardModifiers modifiers = e->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    static const std::map<int, Key> plainKeys = {
        {Qt::Key_P, Key::Hold},      {Qt::Key_Pause, Key::Hold}, {Qt::Key_F1, Key::Help},
        {Qt::Key_Left, Key::Left},   {Qt::Key_Right, Key::Right}, {Qt::Key_Up, Key::Up},
        {Qt::Key_Down, Key::Down},   {Qt::Key_Space, Key::Pick},  {Qt::Key_Return, Key::Pick},
        {Qt::Key_Enter, Key::Pick}};
    if (modifiers == Qt::ControlModifier && e->key() == Qt::Key_G) {
        WindowKeyPressed(Key::GiveUp, e->isAutoRepeat());
        return true;
    }
    auto key = plainKeys.find(e->key());
    if (modifiers != Qt::NoModifier || key == plainKeys.end()) return false;
    WindowKeyPressed(key->second, e->isAutoRepeat());
    return true;
}

// The player's options, kept between runs beside the window's state (window_state.h).
const char* OptionKey(Option option) { return option == Option::Sound ? "sound" : "clearPickMark"; }

// Shows the retained canvas as large as the view allows (scaled_view.h). Its pixels go
// straight into the window's backing store, in device pixels: on an expose, a resize or a
// change of scale as Qt's paint, and for a change of the canvas without any paint at all,
// so that a small change costs what its pixels cost.
class CanvasView : public QWidget {
public:
    CanvasView(int width, int height) : canvasWidth(width), canvasHeight(height) {
        setMouseTracking(true);
        setMinimumSize(width / 2, height / 2);
        setAttribute(Qt::WA_OpaquePaintEvent);
        setFocusPolicy(Qt::StrongFocus);
    }

    // The retained canvas, 0xRRGGBB, as last shown: the program's own, which it changes only
    // between two showings, never while Qt's loop runs. Black until the first.
    const std::uint32_t* pixels = nullptr;
    Overlays overlays;  // the board cursor, the rings of the clear pick mark, the held board's line

    // Puts the canvas area `r` on the screen now. false: it was left to Qt's paint, since
    // the area touches the view's edge, which device pixels it shares with its neighbours,
    // or the window has no current backing store to draw into.
    bool showDirectly(Rect r) {
        QWidget* top = window();
        QWindow* handle = top->windowHandle();
        QBackingStore* store = top->backingStore();
        if (!handle || !handle->isExposed() || !store) return false;
        const Layout& l = layout();
        QRect area = areaOf(l, r);
        if (!rect().adjusted(1, 1, -1, -1).contains(area)) return false;
        QRegion region(area.translated(l.offset));
        store->beginPaint(region);
        std::optional<QRect> drawn = draw(l, store, area);
        store->endPaint();
        if (!drawn) return false;
        if (!x11.put(handle, *static_cast<QImage*>(store->paintDevice()), *drawn)) store->flush(region, handle);
        return true;
    }

    // The view's logical pixels that cover the device pixels showing the canvas area `r`.
    QRect areaOf(Rect r) { return areaOf(layout(), r); }

    // The canvas pixel under a point of the view, in its logical pixels.
    void toCanvas(QPointF p, int& x, int& y) {
        const Layout& l = layout();
        QPointF device = (p + QPointF(l.offset)) * l.scale - QPointF(l.columns.first, l.rows.first);
        l.view.toCanvas(device.x(), device.y(), x, y);
    }

    // The logical point of the view at the centre of a canvas pixel.
    QPointF fromCanvas(int x, int y) {
        const Layout& l = layout();
        const ScaledView& v = l.view;
        QPointF device(l.columns.first + v.x + (x + 0.5) * v.width / v.canvasWidth,
                       l.rows.first + v.y + (y + 0.5) * v.height / v.canvasHeight);
        return device / l.scale - QPointF(l.offset);
    }

    // Changes what is drawn over the canvas: the canvas areas it leaves and enters are shown
    // again, with the new overlays over them.
    template <class Change>
    void changeOverlays(Change change) {
        std::vector<Rect> areas = overlays.areas();
        change(overlays);
        for (Rect area : overlays.areas()) areas.push_back(area);
        for (Rect area : areas)
            if (!area.empty() && !showDirectly(area)) repaint(areaOf(area));
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        const Layout& l = layout();
        if (draw(l, window()->backingStore(), event->rect())) return;
        // A backing store that is no image of 32-bit pixels: through a painter.
        QImage frame(l.view.viewWidth, l.view.viewHeight, QImage::Format_RGB32);
        l.view.render(pixels, {0, 0, frame.width() - 1, frame.height() - 1},
                      reinterpret_cast<std::uint32_t*>(frame.bits()), frame.bytesPerLine() / 4);
        overlays.draw(l.view, QPoint(0, 0), frame.rect(), reinterpret_cast<std::uint32_t*>(frame.bits()),
                      frame.bytesPerLine() / 4);
        frame.setDevicePixelRatio(l.scale);
        QPainter(this).drawImage(QPointF(0, 0), frame);
    }

    void report(QMouseEvent* e) {
        int x, y;
        toCanvas(e->position(), x, y);
        WindowMouseMoved(x, y);
    }
    void keyPressEvent(QKeyEvent* e) override {
        if (!ReportGameKey(e)) QWidget::keyPressEvent(e);
    }
    void mouseMoveEvent(QMouseEvent* e) override { report(e); }
    void mousePressEvent(QMouseEvent* e) override {
        report(e);
        if (e->button() == Qt::LeftButton) WindowButtonChanged(true);
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        report(e);
        if (e->button() == Qt::LeftButton) WindowButtonChanged(false);
    }

private:
    int canvasWidth, canvasHeight;
    X11Put x11;
    // Where the view lies in its window's backing store, in device pixels, and the canvas in it.
    struct Layout {
        double scale;
        QPoint offset;       // of the view in the window, logical pixels
        QSize size;          // of the view, logical pixels
        Span columns, rows;  // of the view in the backing store
        ScaledView view;
    };
    std::optional<Layout> cached;
    bool layoutCurrent = false;  // no event has come to the view since `cached` was checked

    // A change of the view's size, place in its window or scale reaches it as an event
    // (Resize, Move, a change of screen or of its pixel ratio), so between events the layout
    // stands, and the time field's update once a second asks Qt nothing for it.
    bool event(QEvent* e) override {
        layoutCurrent = false;
        return QWidget::event(e);
    }

    const Layout& layout() {
        if (layoutCurrent) return *cached;
        double scale = devicePixelRatioF();
        QPoint offset = mapTo(window(), QPoint(0, 0));
        if (!cached || cached->scale != scale || cached->offset != offset || cached->size != size()) {
            Span columns = DeviceSpan(offset.x(), offset.x() + width(), scale);
            Span rows = DeviceSpan(offset.y(), offset.y() + height(), scale);
            cached.emplace(Layout{scale, offset, size(), columns, rows,
                                  ScaledView(canvasWidth, canvasHeight, columns.end - columns.first,
                                             rows.end - rows.first)});
        }
        layoutCurrent = true;
        return *cached;
    }

    QRect areaOf(const Layout& l, Rect r) {
        Rect d = l.view.toView(r);
        auto from = [&](int device, int first) { return int(std::floor((device + first) / l.scale)); };
        auto to = [&](int device, int first) { return int(std::ceil((device + 1 + first) / l.scale)); };
        return QRect(QPoint(from(d.x1, l.columns.first) - l.offset.x(), from(d.y1, l.rows.first) - l.offset.y()),
                     QPoint(to(d.x2, l.columns.first) - l.offset.x() - 1, to(d.y2, l.rows.first) - l.offset.y() - 1));
    }

    // Draws the view's logical area `area` into the backing store's image, whose pixels Qt
    // holds as 32-bit 0xAARRGGBB in every format taken here, and returns the image's device
    // pixels drawn; none when the store is no such image. Below and to the right the view
    // reaches the window's edge: the device pixels that rounding leaves there are drawn as
    // the black around the canvas.
    std::optional<QRect> draw(const Layout& l, QBackingStore* store, QRect area) {
        QPaintDevice* device = store ? store->paintDevice() : nullptr;
        if (!device || device->devType() != QInternal::Image) return std::nullopt;
        auto* image = static_cast<QImage*>(device);
        QImage::Format format = image->format();
        if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32 &&
            format != QImage::Format_ARGB32_Premultiplied)
            return std::nullopt;
        QRectF inWindow = QRectF(area.translated(l.offset));
        QRect d(QPoint(std::max(int(std::floor(inWindow.left() * l.scale)), l.columns.first),
                       std::max(int(std::floor(inWindow.top() * l.scale)), l.rows.first)),
                QPoint(int(std::ceil((inWindow.right() + 1) * l.scale)), int(std::ceil((inWindow.bottom() + 1) * l.scale))));
        d &= QRect(0, 0, image->width(), image->height());
        if (d.isEmpty()) return d;
        int stride = image->bytesPerLine() / 4;
        auto* out = reinterpret_cast<std::uint32_t*>(image->bits()) + std::ptrdiff_t(d.top()) * stride + d.left();
        l.view.render(pixels,
                      {d.left() - l.columns.first, d.top() - l.rows.first, d.right() - l.columns.first,
                       d.bottom() - l.rows.first},
                      out, stride);
        overlays.draw(l.view, QPoint(l.columns.first, l.rows.first), d, out, stride);
        return d;
    }
};

// A menu closed with one Escape leaves the keyboard with the menu bar: the game's keys are
// the game's there too, and give the keyboard back to the canvas, all but the arrows, Space
// and Return, with which the menu bar is walked. While a popup is open its keys are its own,
// also the arrows that it hands on to the menu bar.
class MenuBarKeys : public QObject {
public:
    MenuBarKeys(QObject* parent, QWidget* canvas) : QObject(parent), canvas(canvas) {}

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() != QEvent::KeyPress || QApplication::activePopupWidget()) return false;
        auto* key = static_cast<QKeyEvent*>(e);
        static const std::set<int> walking = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up,    Qt::Key_Down,
                                              Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter};
        if (walking.count(key->key()) || !ReportGameKey(key)) return false;
        canvas->setFocus();
        return true;
    }

private:
    QWidget* canvas;
};

class MainForm : public QMainWindow {
public:
    QRect normalPlace;  // place and size while neither maximised, full screen nor minimised

    // Keeps the window within the available area of its screen: a window too large for it
    // is made smaller with its canvas area's shape kept, then moved inside.
    void keepOnScreen() {
        QRect room = screen()->availableGeometry();
        QSize frame = frameGeometry().size() - size();
        QSize menu(0, menuBar()->height());
        QSize area = size() - menu, fits = room.size() - frame - menu;
        if (area.width() > fits.width() || area.height() > fits.height())
            resize(area.scaled(fits, Qt::KeepAspectRatio).expandedTo(minimumSize() - menu) + menu);
        QRect outer = frameGeometry();
        QPoint place(std::clamp(outer.x(), room.left(), std::max(room.left(), room.right() + 1 - outer.width())),
                     std::clamp(outer.y(), room.top(), std::max(room.top(), room.bottom() + 1 - outer.height())));
        if (place != outer.topLeft()) move(place);
    }
    // Shows the window, kept on its screen also while the window manager frames and places
    // it, which it tells in its own time.
    void showOnScreen() {
        keepOnScreen();
        show();
        auto* settling = new QTimer(this);
        QObject::connect(settling, &QTimer::timeout, this, [this, settling] {
            if (windowState() == Qt::WindowNoState) keepOnScreen();
            if (++settlingTicks == 20) settling->deleteLater();
        });
        settling->start(100);
    }

protected:
    void closeEvent(QCloseEvent* e) override {
        // The program ends at its next poll of the window; until then the window stays.
        WindowCloseRequested();
        e->ignore();
    }
    // The player looked away: another window took the keyboard focus (not a box of the
    // program's own, which leaves an active window), or the window was minimised.
    void changeEvent(QEvent* e) override {
        if ((e->type() == QEvent::ActivationChange && !isActiveWindow() && !QApplication::activeWindow()) ||
            (e->type() == QEvent::WindowStateChange && isMinimized()))
            WindowLookedAway();
        QMainWindow::changeEvent(e);
    }
    void moveEvent(QMoveEvent* e) override {
        placed();
        QMainWindow::moveEvent(e);
    }
    void resizeEvent(QResizeEvent* e) override {
        placed();
        QMainWindow::resizeEvent(e);
    }

private:
    int settlingTicks = 0;

    void placed() {
        if (!(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)))
            normalPlace = QRect(pos(), size());
    }
};

}  // namespace

struct QtHost::Impl {
    MainForm* form = nullptr;
    CanvasView* view = nullptr;
    std::map<std::string, QMenu*> popups;
    std::map<std::string, QAction*> checkItems;
    SdlAudio audio;
    bool soundOn = true;
    LoopWatch watch;
    PauseSchedule schedule;
    TickTimer ticks;
    bool onX11 = false;  // what Qt is given to show goes out at once

    bool iconShown = false;

    // A signal that cut a pause or a sound short reaches the program as a close request
    // before Qt's loop next runs.
    void reportSignal() {
        if (EndSignalled()) WindowCloseRequested();
    }

    // Qt's code ran: what the watch listed may be out of date.
    void qtRan() { watch.forget(); }
    // Qt was given a change to show. Under X11 it is on its way, and drawing straight to the
    // screen starts no timer and watches no new descriptor. Elsewhere it leaves the program
    // when Qt's loop next runs, which the next look then does, whether or not Qt posted
    // anything that wakes the loop.
    void shown(bool directly) {
        if (!onX11)
            watch.expect();
        else if (!directly)
            qtRan();
    }

    // What the window draws over the canvas changes; nothing before the window is made.
    template <class Change>
    void changeOverlays(Change change) {
        if (!view) return;
        view->changeOverlays(change);
        qtRan();
    }

    // Whether the program may sleep until a message comes: the watch wakes it for each.
    bool mayDoze() {
        if (!watch.available() || !watch.quiet()) return false;
        ticks.listenTo(watch);
        return true;
    }

    // The game's own icon, in every size built into the program. Reading the pictures takes
    // a few milliseconds, so the window gets it once its first frame is on the screen: at
    // the first wait or box.
    void showIcon() {
        if (iconShown || !form) return;
        iconShown = true;
        QIcon icon;
        for (const QString& file : QDir(":/icons").entryList()) icon.addFile(":/icons/" + file);
        form->setWindowIcon(icon);
    }
};

QtHost::QtHost() : impl(std::make_unique<Impl>()) {}

QtHost::~QtHost() {
    if (MainForm* form = impl->form) {
        SaveWindowState({form->normalPlace, form->isMaximized(), form->isFullScreen()});
        delete form;
    }
}

void QtHost::openWindow(const WindowSpec& spec) {
    auto* form = new MainForm;
    impl->form = form;
    form->setWindowTitle(QString::fromStdString(spec.title));
    for (const auto& p : spec.popups)
        impl->popups[p.name] = form->menuBar()->addMenu(QString::fromStdString(p.caption));
    for (const auto& item : spec.items) {
        QMenu* menu = impl->popups.at(item.popup);
        if (item.caption.empty()) {
            menu->addSeparator();
            continue;
        }
        QString caption = QString::fromStdString(item.caption);
        std::string name = item.name;
        if (!item.shortcut.empty()) {
            // Shown after a tab, in the menu's shortcut column. The shortcut is the window's
            // own, so it still reaches the program while the popup is greyed.
            QKeySequence keys(QString::fromStdString(item.shortcut), QKeySequence::PortableText);
            caption += "\t" + keys.toString(QKeySequence::NativeText);
            auto* shortcut = new QShortcut(keys, form);
            QObject::connect(shortcut, &QShortcut::activated, [name] { WindowShortcutPressed(name); });
        }
        QAction* action = menu->addAction(caption);
        if (item.checkable) {
            action->setCheckable(true);
            impl->checkItems[name] = action;
        }
        QObject::connect(action, &QAction::triggered, [name] { WindowMenuChosen(name); });
    }
    impl->view = new CanvasView(spec.canvasWidth, spec.canvasHeight);
    impl->onX11 = QGuiApplication::platformName() == "xcb";
    form->setCentralWidget(impl->view);
    impl->view->setFocus();
    form->menuBar()->installEventFilter(new MenuBarKeys(form, impl->view));
    // F11 toggles full screen, also while a game runs; the menu bar stays.
    auto* fullScreen = new QShortcut(QKeySequence(Qt::Key_F11), form);
    QObject::connect(fullScreen, &QShortcut::activated,
                     [form] { form->setWindowState(form->windowState() ^ Qt::WindowFullScreen); });
    // The client area is the canvas at its natural size, or the place and size the window
    // had when the program last ended; made smaller where the screen is smaller.
    WindowState kept = ReadWindowState(
        {QRect(QPoint(spec.x, spec.y), QSize(spec.canvasWidth, spec.canvasHeight + form->menuBar()->sizeHint().height()))},
        impl->view->minimumSize());
    QRect place = kept.place;
    form->resize(place.size());
    form->move(place.topLeft());
    form->normalPlace = place;
    Qt::WindowStates state;
    if (kept.maximized) state |= Qt::WindowMaximized;
    if (kept.fullScreen) state |= Qt::WindowFullScreen;
    form->setWindowState(state);
    form->showOnScreen();
    // Window managers may place a window anew when they map it.
    QTimer::singleShot(0, form, [form, place] {
        if (form->windowState() == Qt::WindowNoState) form->move(place.topLeft());
    });
    // Qt's loop is not run here: the server maps the window while the program makes its
    // screen, and the expose then paints that screen once, not the blank canvas first.
}

void QtHost::showCanvas(const std::uint32_t* pixels, int, int, Rect r) {
    CanvasView* v = impl->view;
    if (!v) return;
    v->pixels = pixels;
    // Straight to the screen needs no paint of Qt's. Otherwise repaint, not update: the
    // change must be on the screen before the program blocks; but a window not yet on the
    // screen is painted whole when it comes.
    if (v->showDirectly(r)) {
        impl->shown(true);
        return;
    }
    if (windowExposed())
        v->repaint(v->areaOf(r));
    else
        v->update(v->areaOf(r));
    impl->shown(false);
}

// The loop runs only when a look at what can give it work finds something: a pass of the
// game's waits then costs its sleep and a glance at a flag, not a run of the loop.
// A pass that went by while the program slept finds nothing: what came is left for the pass
// that would have found it.
[[gnu::hot]] void QtHost::handleMessages() {
    if (impl->schedule.asleep()) return;
    if (impl->watch.available() && !impl->watch.look()) return;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    impl->qtRan();
}

void QtHost::waitForMessage(bool idle) {
    impl->showIcon();
    if (idle) impl->audio.rest();
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    impl->qtRan();
    impl->schedule.restart();
}

void QtHost::showBoardCursor(Rect r) {
    impl->changeOverlays([r](Overlays& o) { o.cursor = r; });
}

void QtHost::showPickRings(const std::vector<Rect>& tiles) {
    impl->changeOverlays([&tiles](Overlays& o) { o.rings = tiles; });
}

void QtHost::showCanvasLine(Rect area, const std::string& text) {
    impl->changeOverlays([&](Overlays& o) {
        o.lineArea = area;
        o.line = QString::fromStdString(text);
    });
}

void QtHost::setMenuItemChecked(const std::string& item, bool checked) {
    impl->checkItems.at(item)->setChecked(checked);
    impl->qtRan();
}

void QtHost::setMenuEnabled(const std::string& popup, bool enabled) {
    impl->popups.at(popup)->menuAction()->setEnabled(enabled);
    impl->form->menuBar()->update();
    impl->qtRan();
}

int QtHost::messageBox(const std::string& title, const std::string& text, int buttons, int icon) {
    static const QMessageBox::Icon icons[] = {QMessageBox::Critical, QMessageBox::Question, QMessageBox::Warning,
                                              QMessageBox::Information, QMessageBox::NoIcon};
    using B = QMessageBox::StandardButton;
    static const std::vector<std::vector<std::pair<B, int>>> sets = {
        {{B::Ok, 0}},
        {{B::Ok, 0}, {B::Cancel, 1}},
        {{B::Abort, 2}, {B::Retry, 3}, {B::Ignore, 4}},
        {{B::Yes, 5}, {B::No, 6}, {B::Cancel, 1}},
        {{B::Yes, 5}, {B::No, 6}},
        {{B::Retry, 3}, {B::Cancel, 1}}};
    if (EndSignalled()) return sets[buttons].back().second;  // as if closed at once
    impl->showIcon();
    QMessageBox box(icons[icon], QString::fromStdString(title), QString::fromStdString(text), QMessageBox::NoButton,
                    impl->form);
    for (const auto& [button, result] : sets[buttons]) box.addButton(button);
    box.exec();
    impl->qtRan();
    impl->schedule.restart();
    B pressed = box.standardButton(box.clickedButton());
    for (const auto& [button, result] : sets[buttons])
        if (button == pressed) return result;
    return sets[buttons].back().second;  // closed without a button: the escape button
}

// The game's clock counts 10-ms pauses, so each pause ends on the schedule, whatever the
// pass before it cost and however late the system woke the program. The pause is a plain
// wait for the ticker, the cheapest wait there is: what arrives during it is handled after
// it, never during it. Quiet passes are slept through only where the watch tells when a
// message comes, and only when nothing is waiting for Qt's loop already.
[[gnu::hot]] void QtHost::sleepMs(int milliseconds, int quietPasses) {
    // Only games pause, and a game's first pause comes before its first sound.
    if (impl->soundOn) impl->audio.prepare();
    if (quietPasses > 0 && !impl->schedule.owes() && !impl->mayDoze()) quietPasses = 0;
    if (!EndSignalled()) impl->schedule.pause(TicksOf(milliseconds), impl->ticks, quietPasses);
    impl->reportSignal();
}

int QtHost::secondsSinceMidnight() { return QTime::currentTime().msecsSinceStartOfDay() / 1000; }

void QtHost::playWave(const Wave& wave) {
    impl->audio.play(wave);
    impl->schedule.restart();
    impl->reportSignal();
}

void QtHost::beep() { QApplication::beep(); }

void QtHost::waitOutWave(const Wave& wave) {
    SleepUntil(MonotonicNow() + Nanoseconds(wave.seconds() * 1e9), EndSignalled);
    impl->schedule.restart();
    impl->reportSignal();
}

bool QtHost::keptOption(Option option, bool byDefault) {
    return ReadKeptOption(OptionKey(option), byDefault);
}

void QtHost::useOption(Option option, bool on) {
    SaveKeptOption(OptionKey(option), on);
    if (option != Option::Sound) return;
    impl->soundOn = on;
    if (!on) impl->audio.rest();
}

bool QtHost::windowExposed() const {
    return impl->form && impl->form->windowHandle() && impl->form->windowHandle()->isExposed();
}

// In device pixels of a screen at the origin, as the X test extension takes them.
void QtHost::canvasToScreen(int x, int y, int& screenX, int& screenY) const {
    QPointF p = impl->view->mapToGlobal(impl->view->fromCanvas(x, y)) * impl->view->devicePixelRatioF();
    screenX = int(std::floor(p.x()));
    screenY = int(std::floor(p.y()));
}

namespace {

// A runtime folder of the process's own when the session gave none: Qt and the sound
// libraries keep their sockets and locks there instead of warning and making folders of
// their own in the config and temp folders. Private (0700) and removed at exit.
class RuntimeFolder {
public:
    RuntimeFolder() {
        const char* given = std::getenv("XDG_RUNTIME_DIR");
        if (given && *given) return;
        const char* temp = std::getenv("TMPDIR");
        std::string name = std::string(temp && *temp ? temp : "/tmp") + "/zelmora-runtime-XXXXXX";
        if (!mkdtemp(name.data())) return;
        path = name;
        setenv("XDG_RUNTIME_DIR", path.c_str(), 1);
        made = path;
    }
    ~RuntimeFolder() { remove(); }
    static void remove() {
        if (made.empty()) return;
        std::error_code ignored;
        std::filesystem::remove_all(made, ignored);
        made.clear();
    }

private:
    std::string path;
    static inline std::string made;  // for the exit without a display, which skips destructors
};

// Qt's messages while it connects to the display are held back: a failure to connect is
// told in one line and ends the program with status 1; after a good start they are shown.
std::string heldMessages;

// Why Qt could not start: no plugin of the name it was given, as a message before its last
// says, or no display to connect to.
std::string WhyNoStart() {
    static const QRegularExpression missing("Could not find the Qt platform plugin \"([^\"]*)\"");
    QRegularExpressionMatch plugin = missing.match(QString::fromStdString(heldMessages));
    if (plugin.hasMatch()) return "there is no Qt platform plugin \"" + plugin.captured(1).toStdString() + "\" (QT_QPA_PLATFORM)";
    bool wayland = qgetenv("QT_QPA_PLATFORM").startsWith("wayland");
    const char* variable = wayland ? "WAYLAND_DISPLAY" : "DISPLAY";
    const char* name = std::getenv(variable);
    if (name && *name) return std::string("cannot open the display \"") + name + "\"";
    return std::string("cannot open the display (") + variable + " is not set)";
}

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg && text.contains("platform plugin")) {
        std::fprintf(stderr, "zelmora: %s\n", WhyNoStart().c_str());
        RuntimeFolder::remove();
        std::_Exit(1);
    }
    heldMessages += qFormatLogMessage(type, context, text).toStdString() + "\n";
    if (type == QtFatalMsg) std::fputs(heldMessages.c_str(), stderr);
}

// A request from outside to end (SIGTERM as the session ends, SIGINT, SIGHUP) ends the
// program as closing its window does, so that its window's place is kept and its runtime
// folder removed: at its next poll, and at once from a pause, a sound or a box, which it
// cuts short.
void EndOnSignals(QObject* owner) {
    if (!CatchEndSignals()) return;
    auto* notifier = new QSocketNotifier(EndSignalDescriptor(), QSocketNotifier::Read, owner);
    QObject::connect(notifier, &QSocketNotifier::activated, [] {
        TakeEndSignals();
        WindowCloseRequested();
        if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget())) box->reject();
    });
}

QApplication* ConnectedApplication(int& argc, char** argv) {
    QtMessageHandler qtOwn = qInstallMessageHandler(HoldMessage);
    auto* app = new QApplication(argc, argv);
    qInstallMessageHandler(qtOwn);
    std::fputs(heldMessages.c_str(), stderr);
    heldMessages.clear();
    return app;
}

}  // namespace

struct QtApplication::Impl {
    RuntimeFolder runtime;
    std::unique_ptr<QApplication> app;
    QTranslator qtLabels;  // Qt's own texts, such as the buttons of the message boxes
    std::thread typefaceSearch;
    Impl(int& argc, char** argv) : app(ConnectedApplication(argc, argv)) {
        EndOnSignals(app.get());
        QString language = QString::fromStdString(ChosenLanguage());
        QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        if (!language.isEmpty() && qtLabels.load("qtbase_" + language, folder))
            QCoreApplication::installTranslator(&qtLabels);
        hintOnTheGrid();
        if (ShowsOriginals()) searchMenuTypeface();
    }
    ~Impl() {
        if (typefaceSearch.joinable()) typefaceSearch.join();
    }

    // The window's texts are hinted by each typeface's own instructions, as the canvas text
    // is: crisp on the pixel grid. The desktop's usual light hinting runs FreeType's own
    // hinter, which reads dozens of glyphs of a Japanese or Chinese face to learn its strokes:
    // 1.5 MB of the menus' typeface that the program would keep for the captions alone.
    void hintOnTheGrid() {
        for (const char* widgetClass : {static_cast<const char*>(nullptr), "QMenuBar", "QMenu"}) {
            QFont font = QApplication::font(widgetClass);
            font.setHintingPreference(QFont::PreferFullHinting);
            QApplication::setFont(font, widgetClass);
        }
    }

    // In the original texts the menu bar's captions are half-width katakana, which the usual
    // typefaces lack, and looking for one that has them is the slowest step of making the
    // window. A thread of its own looks while the program starts; Qt keeps what it found for
    // the menu bar. The thread gets the font as text, so that it shares no font with this one.
    void searchMenuTypeface() {
        QString menuFont = QApplication::font("QMenuBar").toString();
        try {
            typefaceSearch = std::thread([menuFont] {
                QFont font;
                font.fromString(menuFont);
                QFontMetrics(font).horizontalAdvance(QString::fromUtf8("ｱ"));
            });
        } catch (const std::system_error&) {
            // No thread to be had: the menu bar looks for itself.
        }
    }
};

QtApplication::QtApplication(int& argc, char** argv) {
    MendStartEnvironment();
    KeepOneHeap();
    // Device scales as the desktop sets them (125 %, 150 %): the canvas fills its view at
    // any ratio.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    impl = std::make_unique<Impl>(argc, argv);
}

QtApplication::~QtApplication() = default;
