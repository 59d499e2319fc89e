// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_state.h"

#include <sys/stat.h>

#include <QFile>
#include <QGuiApplication>
#include <QLockFile>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <cstdio>
#include <cstdlib>

namespace {

// How long a save waits for the lock of window.conf that another run of the game holds while
// it writes the file, which takes it a few milliseconds.
constexpr int kLockWaitMs = 2000;
// The largest coordinate and side a window can have on X11, whose coordinates are 16-bit.
constexpr int kLargestCoordinate = 32767;

// A file of Qt's settings in the game's config folder: "window" or "options". Named here,
// since Qt reads the file as soon as it has its settings object.
QString FileName(const char* name) {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/zelmora/" + name + ".conf";
}

// Nothing or a regular file at `path`, a link counting as what it points to: what can be
// opened without waiting for another program, as a named pipe makes its reader wait.
bool NothingButAFile(const QString& path) {
    struct stat info;
    return stat(QFile::encodeName(path).constData(), &info) != 0 || S_ISREG(info.st_mode);
}

bool OnAScreen(const QRect& r, QSize smallest) {
    auto within = [](int v) { return std::abs(v) <= kLargestCoordinate; };
    if (!within(r.x()) || !within(r.y()) || !within(r.width()) || !within(r.height()) ||
        r.width() < smallest.width() || r.height() < smallest.height())
        return false;
    for (const QScreen* screen : QGuiApplication::screens())
        if (screen->geometry().intersects(r)) return true;
    return false;
}

// Whether `file` may be written through Qt's settings now; if not, says so for `what`.
bool MayWrite(const QString& file, const char* what) {
    QString lockName = file + ".lock", why;
    for (const QString& path : {file, lockName})
        if (why.isEmpty() && !NothingButAFile(path)) why = path + " is not a regular file";
    // Qt's save waits for the lock for as long as it takes; taken here first, it is waited
    // for only a moment. A lock that cannot be made at all, for want of a folder or rights,
    // Qt's save gives up at once too.
    if (why.isEmpty()) {
        QLockFile lock(lockName);
        if (!lock.tryLock(kLockWaitMs) && lock.error() == QLockFile::LockFailedError) why = lockName + " stays locked";
    }
    if (why.isEmpty()) return true;
    std::fprintf(stderr, "zelmora: %s not kept: %s\n", what, why.toLocal8Bit().constData());
    return false;
}

}  // namespace

WindowState ReadWindowState(const WindowState& fallback, QSize smallest) {
    QString file = FileName("window");
    if (!NothingButAFile(file)) return fallback;
    QSettings settings(file, QSettings::IniFormat);
    WindowState state = fallback;
    QRect place = settings.value("place").toRect();
    if (OnAScreen(place, smallest)) state.place = place;
    state.maximized = settings.value("maximized").toBool();
    state.fullScreen = settings.value("fullScreen").toBool();
    return state;
}

void SaveWindowState(const WindowState& state) {
    QString file = FileName("window");
    if (!MayWrite(file, "the window's place and size are")) return;
    QSettings settings(file, QSettings::IniFormat);
    settings.setValue("place", state.place);
    settings.setValue("maximized", state.maximized);
    settings.setValue("fullScreen", state.fullScreen);
}

bool ReadKeptOption(const char* key, bool byDefault) {
    QString file = FileName("options");
    if (!NothingButAFile(file)) return byDefault;
    return QSettings(file, QSettings::IniFormat).value(key, byDefault).toBool();
}

void SaveKeptOption(const char* key, bool on) {
    QString file = FileName("options");
    if (ReadKeptOption(key, !on) == on || !MayWrite(file, "the options are")) return;
    QSettings(file, QSettings::IniFormat).setValue(key, on);
}
