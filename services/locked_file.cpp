// Locked files: the open that takes the lock and reads the bytes, and the crash-safe save.
// Where the folder lets us, a save is a whole new file beside the old one, renamed over it,
// so a crash or power cut at any moment leaves either the old contents or the new ones;
// where it does not (a shared folder, a file of another owner or with several links) the
// file is rewritten in place.
#include "locked_file.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <new>
#include <set>
#include <sys/file.h>
#include <sys/fsuid.h>
#include <unistd.h>
#include <utility>

#include "program.h"

namespace {

constexpr const char* kTempSuffix = ".saving";  // a new file's name: "." + name + this

// The files this program holds locked, by device and inode: a second open of one of them
// must not wait for the lock the first one holds.
std::multiset<std::pair<dev_t, ino_t>> held;

// `"name" in /folder: reason`, for the texts of failed file operations.
std::string Where(const std::string& name, int error) {
    return InWorkingFolder(name) + ": " + std::strerror(error);
}

bool ReadAll(int fd, std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = pread(fd, bytes.data() + done, bytes.size() - done, off_t(done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) break;  // the file became shorter since it was measured
        done += std::size_t(n);
    }
    bytes.resize(done);
    return true;
}

bool WriteAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = pwrite(fd, bytes.data() + done, bytes.size() - done, off_t(done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = ENOSPC;
            return false;
        }
        done += std::size_t(n);
    }
    return true;
}

[[noreturn]] void FailOpen(int fd, const std::string& fileName, const std::string& why) {
    if (fd >= 0) close(fd);
    RaiseFileError(75, fileName, "cannot be opened", why);
}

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

bool HeldHere(const struct stat& st) { return held.count({st.st_dev, st.st_ino}) > 0; }

// Opening for writing here is what proves the file writable. The lock is taken on the file
// that the name leads to once we hold it: another program may have renamed a new file over
// the one we opened while we waited for its lock.
void LoadFile(const std::string& fileName, LockedFile& file) {
    for (;;) {
        bool dangling;
        int fd = OpenOrCreate(fileName, dangling);
        if (fd < 0)
            FailOpen(-1, fileName,
                     dangling ? InWorkingFolder(fileName) + " is a symbolic link to a missing file"
                              : "cannot open " + Where(fileName, errno));
        if (fstat(fd, &file.st) != 0) FailOpen(fd, fileName, "cannot examine " + Where(fileName, errno));
        if (!S_ISREG(file.st.st_mode))
            FailOpen(fd, fileName, InWorkingFolder(fileName) + " is not a regular file");
        // A file that this program has open already is locked already, by that open.
        while (!HeldHere(file.st) && flock(fd, LOCK_EX) != 0)
            if (errno != EINTR) FailOpen(fd, fileName, "cannot lock " + Where(fileName, errno));
        struct stat now;
        if (stat(fileName.c_str(), &now) != 0 || now.st_ino != file.st.st_ino || now.st_dev != file.st.st_dev) {
            close(fd);
            continue;
        }
        file.st = now;
        char* real = realpath(fileName.c_str(), nullptr);
        if (!real) FailOpen(fd, fileName, "cannot resolve " + Where(fileName, errno));
        file.path = real;
        std::free(real);
        try {
            file.image.resize(std::size_t(file.st.st_size));
        } catch (const std::bad_alloc&) {
            close(fd);
            RaiseFileError(7, fileName, "is too large to load",
                           "\"" + fileName + "\" holds " + std::to_string(file.st.st_size) + " bytes, more than memory");
        }
        if (!ReadAll(fd, file.image)) FailOpen(fd, fileName, "cannot read " + Where(fileName, errno));
        file.fd = fd;
        return;
    }
}

std::string FolderOf(const std::string& path) {
    std::size_t slash = path.rfind('/');
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string BaseOf(const std::string& path) { return path.substr(path.rfind('/') + 1); }

// New files of ours that a killed save left behind. Only one program saves at a time, under
// the lock, so any that exist now are stale.
void RemoveStaleTemps(const std::string& path) {
    std::string prefix = ".";
    prefix += BaseOf(path) + ".";
    // Six characters after the prefix: ours, and those of earlier versions named at random.
    std::size_t length = prefix.size() + 6;
    DIR* folder = opendir(FolderOf(path).c_str());
    if (!folder) return;
    while (dirent* entry = readdir(folder)) {
        std::string name = entry->d_name;
        if (name.size() == length && name.compare(0, prefix.size(), prefix) == 0)
            unlinkat(dirfd(folder), name.c_str(), 0);
    }
    closedir(folder);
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

bool PermissionDenied(int error) { return error == EACCES || error == EPERM || error == EROFS; }

// The name of our new file in the file's folder until it is renamed over the file.
std::string TempPath(const LockedFile& file) { return FolderOf(file.path) + "/." + BaseOf(file.path) + kTempSuffix; }

// A new file in the file's folder, with the file's rights and group: one without a name
// where the file system has them, so that a kill leaves nothing, else one under TempPath.
// -1 with errno set when the folder will not take one.
int NewFile(const LockedFile& file, bool& named) {
    named = false;
    int fd = open(FolderOf(file.path).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)) {
        fd = open(TempPath(file).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        named = fd >= 0;
    }
    if (fd < 0) return -1;
    if (fchmod(fd, file.st.st_mode & 07777) != 0 ||
        (file.st.st_gid != NewFileGroup() && fchown(fd, uid_t(-1), file.st.st_gid) != 0)) {
        int error = errno;
        close(fd);
        if (named) unlink(TempPath(file).c_str());
        errno = error;
        return -1;
    }
    return fd;
}

[[noreturn]] void FailSave(const LockedFile& file, int error) {
    bool full = error == ENOSPC || error == EDQUOT;
    RaiseFileError(67, file.name, full ? "cannot be saved: the disk is full" : "cannot be saved",
                   "cannot save " + Where(file.name, error));
}

// Writes the new file whole, gives it the temp name if it has none yet and renames it
// over the file.
void ReplaceFile(const LockedFile& file, int fd, bool named) {
    std::string temp = TempPath(file);
    bool ok = WriteAll(fd, file.image) && fsync(fd) == 0 &&
              (named || linkat(AT_FDCWD, ("/proc/self/fd/" + std::to_string(fd)).c_str(), AT_FDCWD, temp.c_str(),
                               AT_SYMLINK_FOLLOW) == 0);
    named = named || ok;
    ok = ok && rename(temp.c_str(), file.path.c_str()) == 0;
    int error = errno;
    close(fd);
    if (!ok) {
        if (named) unlink(temp.c_str());
        FailSave(file, error);
    }
    SyncFolder(FolderOf(file.path));
}

void PutOnDisk(const LockedFile& file) {
    RemoveStaleTemps(file.path);
    // A new file would take the file from its owner and from its other names.
    bool replace = file.st.st_nlink == 1 && file.st.st_uid == NewFileOwner();
    bool named = false;
    int fd = replace ? NewFile(file, named) : -1;
    if (fd >= 0) return ReplaceFile(file, fd, named);
    if (replace && !PermissionDenied(errno)) FailSave(file, errno);
    // The folder will not take a new file, so the file is rewritten where it stands. Records
    // only grow the image, so nothing beyond it needs cutting off.
    if (!WriteAll(file.fd, file.image) || fsync(file.fd) != 0) FailSave(file, errno);
}

}  // namespace

void OpenLockedFile(const std::string& fileName, LockedFile& file) {
    file.name = fileName;
    LoadFile(fileName, file);
    held.insert({file.st.st_dev, file.st.st_ino});
}

void SaveLockedFile(const LockedFile& file) { PutOnDisk(file); }

// The lock goes with the descriptor.
void CloseLockedFile(LockedFile& file) {
    if (file.fd < 0) return;
    auto it = held.find({file.st.st_dev, file.st.st_ino});
    if (it != held.end()) held.erase(it);
    close(file.fd);
    file.fd = -1;
}
