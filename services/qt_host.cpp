// The Qt window. The canvas widget shows the retained canvas at the largest whole-number
// scale that fits, nearest-neighbour and centred, and maps the mouse back to canvas pixels.
// The game's pauses keep a fixed schedule, and Qt's loop runs only when what can give it
// work has something for it (loop_watch.h).
#include "qt_host.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QIcon>
#include <QImage>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>
#include <QTimer>
#include <QTranslator>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "loop_watch.h"
#include "monotonic_clock.h"
#include "pause_schedule.h"
#include "sdl_audio.h"
#include "translate.h"
#include "window.h"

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

// The board cursor's look: two pixels of yellow with a dark pixel inside them, seen alike
// on tile faces, the tile back and the felt.
const QColor kCursorColor(255, 214, 0), kCursorEdge(40, 24, 0);

class CanvasView : public QWidget {
public:
    CanvasView(int width, int height) : image(width, height, QImage::Format_RGB32) {
        image.fill(Qt::black);
        setMouseTracking(true);
        setMinimumSize(width, height);
        setAttribute(Qt::WA_OpaquePaintEvent);
        setFocusPolicy(Qt::StrongFocus);
    }

    QImage image;
    QRect cursor;  // the board cursor's rectangle in canvas pixels; null: none

    int scale() const { return std::max(1, std::min(width() / image.width(), height() / image.height())); }
    QPoint origin() const {
        int s = scale();
        return {(width() - image.width() * s) / 2, (height() - image.height() * s) / 2};
    }
    QRect toWidget(const QRect& r) const {
        int s = scale();
        return {origin() + r.topLeft() * s, r.size() * s};
    }

    void showCursor(const QRect& r) {
        QRect old = cursor;
        cursor = r;
        if (!old.isNull()) repaint(toWidget(old));
        if (!r.isNull()) repaint(toWidget(r));
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter p(this);
        p.setRenderHint(QPainter::SmoothPixmapTransform, false);
        QRect target = toWidget(image.rect());
        QRegion margin = QRegion(rect()).subtracted(target);
        for (const QRect& m : margin) p.fillRect(m, Qt::black);
        QRect dirty = event->rect() & target;
        if (dirty.isEmpty()) return;
        int s = scale();
        QPoint o = origin();
        // Source pixels that cover the dirty area, drawn scaled onto their place.
        QRect src(QPoint((dirty.left() - o.x()) / s, (dirty.top() - o.y()) / s),
                  QPoint((dirty.right() - o.x()) / s, (dirty.bottom() - o.y()) / s));
        src &= image.rect();
        p.drawImage(toWidget(src), image, src);
        if (!cursor.isNull()) drawCursor(p);
    }

    // Over the canvas as it is shown: each ring of canvas pixels goes where the canvas's own
    // pixels there are shown.
    void drawCursor(QPainter& p) {
        for (int ring = 0; ring < 3; ++ring) {
            QRect r = cursor.adjusted(ring, ring, -ring, -ring);
            QColor color = ring < 2 ? kCursorColor : kCursorEdge;
            for (QRect side : {QRect(r.left(), r.top(), r.width(), 1), QRect(r.left(), r.bottom(), r.width(), 1),
                               QRect(r.left(), r.top(), 1, r.height()), QRect(r.right(), r.top(), 1, r.height())})
                p.fillRect(toWidget(side), color);
        }
    }

    void report(QMouseEvent* e) {
        QPointF pos = e->position() - QPointF(origin());
        int s = scale();
        WindowMouseMoved(int(std::floor(pos.x() / s)), int(std::floor(pos.y() / s)));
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
};

// A menu closed with one Escape leaves the keyboard with the menu bar: the game's keys are
// the game's there too, and give the keyboard back to the canvas. While a popup is open its
// keys are its own, also the arrows that it hands on to the menu bar.
class MenuBarKeys : public QObject {
public:
    MenuBarKeys(QObject* parent, QWidget* canvas) : QObject(parent), canvas(canvas) {}

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() != QEvent::KeyPress || QApplication::activePopupWidget()) return false;
        if (!ReportGameKey(static_cast<QKeyEvent*>(e))) return false;
        canvas->setFocus();
        return true;
    }

private:
    QWidget* canvas;
};

class MainForm : public QMainWindow {
protected:
    void closeEvent(QCloseEvent* e) override {
        // The program ends at its next poll of the window; until then the window stays.
        WindowCloseRequested();
        e->ignore();
    }
    // Only a minimisation counts: losing the focus to another window does not.
    void changeEvent(QEvent* e) override {
        if (e->type() == QEvent::WindowStateChange && isMinimized()) WindowMinimized();
        QMainWindow::changeEvent(e);
    }
};

}  // namespace

struct QtHost::Impl {
    MainForm* form = nullptr;
    CanvasView* view = nullptr;
    std::map<std::string, QMenu*> popups;
    SdlAudio audio;
    LoopWatch watch;
    PauseSchedule schedule;

    bool iconShown = false;

    // Qt's code ran: what the watch listed may be out of date.
    void qtRan() { watch.forget(); }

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

QtHost::~QtHost() { delete impl->form; }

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
        QObject::connect(action, &QAction::triggered, [name] { WindowMenuChosen(name); });
    }
    impl->view = new CanvasView(spec.canvasWidth, spec.canvasHeight);
    form->setCentralWidget(impl->view);
    impl->view->setFocus();
    form->menuBar()->installEventFilter(new MenuBarKeys(form, impl->view));
    // The client area is the canvas; the window adds the menu bar and its frame.
    form->resize(spec.canvasWidth, spec.canvasHeight + form->menuBar()->sizeHint().height());
    form->move(spec.x, spec.y);
    form->show();
    // Window managers may place a window anew when they map it.
    QPoint place(spec.x, spec.y);
    QTimer::singleShot(0, form, [form, place] { form->move(place); });
    QCoreApplication::processEvents();
}

void QtHost::showCanvas(const std::uint32_t* pixels, int width, int, Rect r) {
    CanvasView* v = impl->view;
    if (!v) return;
    // A 32-bit image's rows are exactly its width long, like the canvas's.
    CopyCanvasArea(pixels, width, r, reinterpret_cast<std::uint32_t*>(v->image.bits()));
    // repaint, not update: the change must be on the screen before the program blocks.
    v->repaint(v->toWidget(QRect(QPoint(r.x1, r.y1), QPoint(r.x2, r.y2))));
    impl->qtRan();
}

// The loop runs only when a look at what can give it work finds something: a pass of the
// game's waits then costs its sleep and a glance at a flag, not a run of the loop.
void QtHost::handleMessages() {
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
    if (!impl->view) return;
    impl->view->showCursor(r.empty() ? QRect() : QRect(QPoint(r.x1, r.y1), QPoint(r.x2, r.y2)));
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
// sleep, the cheapest wait there is: what arrives during it is handled after it, never
// during it.
void QtHost::sleepMs(int milliseconds) {
    SleepUntil(impl->schedule.end(MonotonicNow(), Nanoseconds(milliseconds) * 1000000));
}

int QtHost::secondsSinceMidnight() { return QTime::currentTime().msecsSinceStartOfDay() / 1000; }

void QtHost::playWave(const Wave& wave) {
    impl->audio.play(wave);
    impl->schedule.restart();
}

void QtHost::beep() { QApplication::beep(); }

bool QtHost::windowExposed() const {
    return impl->form && impl->form->windowHandle() && impl->form->windowHandle()->isExposed();
}

void QtHost::canvasToScreen(int x, int y, int& screenX, int& screenY) const {
    QPoint p = impl->view->mapToGlobal(impl->view->toWidget(QRect(x, y, 1, 1)).center());
    screenX = p.x();
    screenY = p.y();
}

struct QtApplication::Impl {
    QApplication app;
    QTranslator qtLabels;  // Qt's own texts, such as the buttons of the message boxes
    Impl(int& argc, char** argv) : app(argc, argv) {
        QString language = QString::fromStdString(ChosenLanguage());
        QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        if (!language.isEmpty() && qtLabels.load("qtbase_" + language, folder))
            QCoreApplication::installTranslator(&qtLabels);
    }
};

QtApplication::QtApplication(int& argc, char** argv) {
    // Whole-number device scales keep the canvas crisp on high-density screens.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
    // Most updates of the canvas are small: the time field, once a second. Through shared
    // memory with the X server each one first waits for a round trip, to be sure the server
    // has read the one before; sent over the connection it is a single write.
    qputenv("QT_XCB_NO_MITSHM", "1");
    impl = std::make_unique<Impl>(argc, argv);
}

QtApplication::~QtApplication() = default;
