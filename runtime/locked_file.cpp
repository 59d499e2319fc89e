// SPDX-License-Identifier: GPL-3.0-or-later
// Locked files: the open that waits a bounded time for the lock, reads at given places, and
// the crash-safe save. Where the changes make up the whole file and the folder lets us, a
// save is a whole new file renamed over the old one, so a crash or power cut at any moment
// leaves either the old contents or the new ones. Where they do not (a file longer than what
// is written, whose other bytes are never read), or where a new file would change who may
// use it (a file of another owner, with several links) or cannot be made (a shared folder,
// a full disk), only the changed bytes are rewritten where they stand.
#include "locked_file.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <set>
#include <sys/file.h>
#include <sys/fsuid.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <utility>
#include <vector>

#include "host.h"
#include "program.h"
#include "service_state.h"
#include "translate.h"
#include "window.h"

namespace {

constexpr const char* kTempSuffix = ".saving";  // our new file's name: "." + name + this
constexpr int kLockStepMs = 10;                 // another program's lock is tried this often
constexpr int kLockWaitMs = 5000;               // and waited for this long at most

// The files this program holds locked, by device and inode: a second open of one of them
// must not wait for the lock the first one holds.
struct LockedFileValues {
    std::multiset<std::pair<dev_t, ino_t>> held;
};
ServiceState<LockedFileValues> locked;

// `"name" in /folder: reason`, for the texts of failed file operations.
std::string Where(const std::string& name, int error) {
    return InWorkingFolder(name) + ": " + std::strerror(error);
}

// The bytes from `offset` on; fewer where the file ends. false with errno set on failure.
bool ReadAt(int fd, std::string& bytes, long long offset) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = pread(fd, bytes.data() + done, bytes.size() - done, off_t(offset + done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) break;
        done += std::size_t(n);
    }
    bytes.resize(done);
    return true;
}

bool WriteAt(int fd, const std::string& bytes, long long offset) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = pwrite(fd, bytes.data() + done, bytes.size() - done, off_t(offset + done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = ENOSPC;
            return false;
        }
        done += std::size_t(n);
    }
    return true;
}

[[noreturn]] void FailOpen(const std::string& fileName, const std::string& why) {
    RaiseFileError(75, fileName, Zelmora::Text("cannot be opened"), why);
}

// A descriptor closed when it goes out of scope, also when a close of the window ends the
// program while the lock is waited for.
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0) close(fd);
    }
    int release() { return std::exchange(fd, -1); }
};

// Opens the file for reading and writing without blocking, creating it when there is no
// such name; a symbolic link whose target is missing is refused (-1 with `dangling` set)
// rather than followed into creating a file elsewhere.
int OpenOrCreate(const std::string& fileName, bool& dangling) {
    dangling = false;
    for (int attempt = 0; attempt < 10; ++attempt) {
        int fd = open(fileName.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0 || errno != ENOENT) return fd;
        fd = open(fileName.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NONBLOCK | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
        struct stat link;
        if (lstat(fileName.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
            dangling = true;
            return -1;
        }
        // Another program created it between the two opens: open it as it is now.
    }
    return -1;
}

bool HeldHere(const struct stat& st) { return locked.held.count({st.st_dev, st.st_ino}) > 0; }

// Another program's lock is tried for in steps, with the window's messages handled between
// them, so that the window repaints and a close ends the program meanwhile. false: the
// other program kept it for the whole wait.
bool TakeLock(int fd, const std::string& fileName) {
    for (int waited = 0;;) {
        if (flock(fd, LOCK_EX | LOCK_NB) == 0) return true;
        if (errno == EINTR) continue;
        if (errno != EWOULDBLOCK) FailOpen(fileName, "cannot lock " + Where(fileName, errno));
        if (waited >= kLockWaitMs) return false;
        HandleWindowMessages();
        TheHost().sleepMs(kLockStepMs);
        waited += kLockStepMs;
    }
}

// Opening for writing here is what proves the file writable. The lock is taken on the file
// that the name leads to once we hold it: another program may have renamed a new file over
// the one we opened while we waited for its lock.
void LoadFile(const std::string& fileName, LockedFile& file) {
    for (;;) {
        bool dangling;
        Descriptor fd{OpenOrCreate(fileName, dangling)};
        if (fd.fd < 0)
            FailOpen(fileName, dangling ? InWorkingFolder(fileName) + " is a symbolic link to a missing file"
                                        : "cannot open " + Where(fileName, errno));
        if (fstat(fd.fd, &file.st) != 0) FailOpen(fileName, "cannot examine " + Where(fileName, errno));
        if (!S_ISREG(file.st.st_mode)) FailOpen(fileName, InWorkingFolder(fileName) + " is not a regular file");
        // A file that this program has open already is locked already, by that open.
        file.locked = HeldHere(file.st) || TakeLock(fd.fd, fileName);
        struct stat now;
        if (file.locked &&
            (stat(fileName.c_str(), &now) != 0 || now.st_ino != file.st.st_ino || now.st_dev != file.st.st_dev))
            continue;
        if (file.locked) file.st = now;
        char* real = realpath(fileName.c_str(), nullptr);
        if (!real) FailOpen(fileName, "cannot resolve " + Where(fileName, errno));
        file.path = real;
        std::free(real);
        file.fd = fd.release();
        return;
    }
}

std::string FolderOf(const std::string& path) {
    std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string BaseOf(const std::string& path) { return path.substr(path.rfind('/') + 1); }

// The changes with pieces that follow each other joined, so that each run of bytes is
// written at once: a kill between two writes could otherwise leave half a change in place.
FileChanges Joined(const FileChanges& changes) {
    FileChanges runs;
    for (const auto& [offset, bytes] : changes) {
        if (bytes.empty()) continue;
        if (!runs.empty()) {
            auto& [lastOffset, last] = *runs.rbegin();
            if (lastOffset + (long long)last.size() == offset) {
                last += bytes;
                continue;
            }
        }
        runs.emplace(offset, bytes);
    }
    return runs;
}

// Best effort: the new file is in place whether or not its folder entry reaches the disk
// now, so a folder that cannot be opened or flushed is no failure.
void SyncFolder(const std::string& folder) {
    int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

// The owner and group that a new file of ours gets: the file-system identity, which is
// the effective one unless a program has set it apart.
uid_t NewFileOwner() { return uid_t(setfsuid(uid_t(-1))); }
gid_t NewFileGroup() { return gid_t(setfsgid(gid_t(-1))); }

// Failures of a new file after which the file is still written in place: the folder will not
// take one (rights, our name taken by something else, another file system), the disk has no
// room for one, or it cannot be given the file's attributes.
bool InPlaceWillDo(int error) {
    switch (error) {
    case EACCES: case EPERM: case EROFS: case EEXIST: case EXDEV:
    case ENOSPC: case EDQUOT: case EMLINK: case ENOTSUP:
        return true;
    default:
        return false;
    }
}

// Our new file's name beside the name the caller gave, in the folder the game plays in,
// also when that name is a link into another folder: nothing of ours is ever made or
// removed elsewhere.
std::string TempPath(const LockedFile& file) { return FolderOf(file.name) + "/." + BaseOf(file.name) + kTempSuffix; }

// A new file of ours that a killed save left behind between naming it and its rename. Only
// one program saves at a time, under the lock, so one there now is stale; what is ours is
// told by its exact name and by being a plain file of ours with that one name. Anything else
// there is left alone.
void RemoveOurLeftover(const std::string& temp) {
    struct stat st;
    if (lstat(temp.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_nlink == 1 && st.st_uid == NewFileOwner())
        unlink(temp.c_str());
}

// The names of the extended attributes (an ACL among them) of `fd`; false with errno set.
bool AttributeNames(int fd, std::vector<std::string>& names) {
    ssize_t size = flistxattr(fd, nullptr, 0);
    if (size < 0) return errno == ENOTSUP;  // a file system without them: there are none
    std::string list(std::size_t(size), '\0');
    size = flistxattr(fd, list.data(), list.size());
    if (size < 0) return false;
    for (std::size_t at = 0; at < std::size_t(size); at += names.back().size() + 1) names.emplace_back(list.c_str() + at);
    return true;
}

// Gives the new file exactly the old one's extended attributes, its ACL among them: the
// folder's default ACL, which a new file takes on, would otherwise change who may use it.
bool CopyAttributes(int from, int to) {
    std::vector<std::string> names, inherited;
    if (!AttributeNames(from, names) || !AttributeNames(to, inherited)) return false;
    for (const std::string& name : inherited)
        if (fremovexattr(to, name.c_str()) != 0) return false;
    for (const std::string& name : names) {
        ssize_t size = fgetxattr(from, name.c_str(), nullptr, 0);
        std::string value(std::size_t(size > 0 ? size : 0), '\0');
        if (size < 0 || (size = fgetxattr(from, name.c_str(), value.data(), value.size())) < 0 ||
            fsetxattr(to, name.c_str(), value.data(), std::size_t(size), 0) != 0)
            return false;
    }
    return true;
}

// A new file beside the name with the file's attributes, group and rights: one without a
// name where the file system has them, so that a kill before its rename leaves nothing,
// else one under TempPath. -1 with errno set when it cannot be made so.
int NewFile(const LockedFile& file, bool& named) {
    named = false;
    std::string temp = TempPath(file);
    int fd = open(FolderOf(temp).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)) {
        fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        named = fd >= 0;
    }
    if (fd < 0) return -1;
    if (!CopyAttributes(file.fd, fd) ||
        (file.st.st_gid != NewFileGroup() && fchown(fd, uid_t(-1), file.st.st_gid) != 0) ||
        fchmod(fd, file.st.st_mode & 07777) != 0) {
        int error = errno;
        close(fd);
        if (named) unlink(temp.c_str());
        errno = error;
        return -1;
    }
    return fd;
}

[[noreturn]] void FailSave(const LockedFile& file, int error, const char* after = "") {
    bool full = error == ENOSPC || error == EDQUOT;
    RaiseFileError(67, file.name, full ? Zelmora::Text("cannot be saved: the disk is full") : Zelmora::Text("cannot be saved"),
                   "cannot save " + Where(file.name, error) + after);
}

// Writes `bytes` as a whole new file, gives it the temp name if it has none yet and renames
// it over the file. false when the file is to be written in place instead.
bool ReplaceFile(const LockedFile& file, const std::string& bytes) {
    std::string temp = TempPath(file);
    RemoveOurLeftover(temp);
    bool named = false;
    int fd = NewFile(file, named);
    bool ok = fd >= 0 && WriteAt(fd, bytes, 0) && fsync(fd) == 0 &&
              (named || linkat(AT_FDCWD, ("/proc/self/fd/" + std::to_string(fd)).c_str(), AT_FDCWD, temp.c_str(),
                               AT_SYMLINK_FOLLOW) == 0);
    named = named || ok;
    ok = ok && rename(temp.c_str(), file.path.c_str()) == 0;
    int error = errno;
    if (fd >= 0) close(fd);
    if (!ok) {
        if (named) unlink(temp.c_str());
        if (InPlaceWillDo(error)) return false;
        FailSave(file, error);
    }
    SyncFolder(FolderOf(file.path));
    return true;
}

// Each run of changed bytes in one write. What they overwrite is kept first, so that a disk
// that takes only part of them gets the old bytes back and loses what was added.
void WriteInPlace(const LockedFile& file, const FileChanges& runs) {
    std::vector<std::pair<long long, std::string>> old;
    for (const auto& [offset, bytes] : runs) {
        if (offset >= file.st.st_size) break;
        std::string was(std::size_t(std::min<long long>((long long)bytes.size(), file.st.st_size - offset)), '\0');
        if (!ReadAt(file.fd, was, offset)) FailSave(file, errno);
        old.emplace_back(offset, std::move(was));
    }
    for (const auto& [offset, bytes] : runs) {
        if (WriteAt(file.fd, bytes, offset)) continue;
        int error = errno;
        bool putBack = ftruncate(file.fd, file.st.st_size) == 0;
        for (const auto& [at, was] : old) putBack = WriteAt(file.fd, was, at) && putBack;
        FailSave(file, error, putBack ? " (the old bytes are back)" : " (the old bytes could not all be put back)");
    }
    if (fsync(file.fd) != 0) FailSave(file, errno);
}

}  // namespace

void OpenLockedFile(const std::string& fileName, LockedFile& file) {
    file.name = fileName;
    LoadFile(fileName, file);
    if (file.locked) locked.held.insert({file.st.st_dev, file.st.st_ino});
}

void ReadLockedFile(const LockedFile& file, long long offset, std::string& bytes) {
    std::size_t wanted = bytes.size();
    if (!ReadAt(file.fd, bytes, offset)) RaiseFileError(75, file.name, Zelmora::Text("cannot be read"), "cannot read " + Where(file.name, errno));
    bytes.resize(wanted, '\0');
}

void SaveLockedFile(const LockedFile& file, const FileChanges& changes) {
    if (!file.locked)
        RaiseFileError(75, file.name, Zelmora::Text("is in use by another program"),
                       "cannot save " + InWorkingFolder(file.name) + ": another program kept it locked for " +
                           std::to_string(kLockWaitMs / 1000) + " seconds");
    FileChanges runs = Joined(changes);
    if (runs.empty()) return;
    const auto& [first, bytes] = *runs.begin();
    // A new file would take the file from its owner and from its other names.
    bool whole = runs.size() == 1 && first == 0 && (long long)bytes.size() >= file.st.st_size;
    if (whole && file.st.st_nlink == 1 && file.st.st_uid == NewFileOwner() && ReplaceFile(file, bytes)) return;
    WriteInPlace(file, runs);
}

// The lock goes with the descriptor.
void CloseLockedFile(LockedFile& file) {
    if (file.fd < 0) return;
    auto it = locked.held.find({file.st.st_dev, file.st.st_ino});
    if (file.locked && it != locked.held.end()) locked.held.erase(it);
    close(file.fd);
    file.fd = -1;
}
