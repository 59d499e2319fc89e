// Record files. An open file is held in memory and locked against other programs that use
// it the same way; its close puts a written file back on the disk. Where the folder lets
// us, that is a whole new file beside it, renamed over the old one, so a crash or power cut
// at any moment leaves either the old contents or the new ones; where it does not (a shared
// folder, a file of another owner or with several links) the file is rewritten in place.
#include "recordfile.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <map>
#include <new>
#include <sys/file.h>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

#include "program.h"

namespace {

constexpr int kDefaultRecordLength = 128;
constexpr int kMaxRecordLength = 2048;
constexpr const char* kTempSuffix = ".saving";  // a new file's name: "." + name + this

struct RecordFile {
    std::string name;       // as the caller gave it, for error texts
    std::string path;       // absolute, symbolic links resolved, so the rename replaces the file itself
    int fd;                 // open and locked until the close
    struct stat st;         // of the file as opened
    int recordLength;
    std::string buffer;
    std::string image;      // the file's bytes as this open sees them
    bool written;
    // Told apart from earlier opens of the same number by this value; MapFields copies it into
    // each Field and FileOf compares the two.
    std::uint64_t serial;
};

std::map<int, RecordFile> openFiles;
// Incremented before use, so the first open gets 1 and a Field that was never mapped, with serial
// 0, matches none. ResetRecordFiles leaves it running, so fields from before a reset stay stale.
std::uint64_t lastSerial = 0;

void CheckFileNumber(int fileNumber) {
    if (fileNumber < 1 || fileNumber > 255) RaiseError(50, "bad argument: file number " + std::to_string(fileNumber));
}

// Relies on RaiseError not returning: past the check the iterator is dereferenced.
RecordFile& OpenFile(int fileNumber) {
    CheckFileNumber(fileNumber);
    auto it = openFiles.find(fileNumber);
    if (it == openFiles.end()) RaiseError(57, "file number " + std::to_string(fileNumber) + " is not open");
    return it->second;
}

// A number closed and opened again has a new serial, so a field left from the earlier open raises
// 57 instead of reaching into the other file's buffer.
RecordFile& FileOf(const Field& field) {
    auto it = openFiles.find(field.fileNumber);
    if (it == openFiles.end() || it->second.serial != field.openSerial)
        RaiseError(57, "a field of file number " + std::to_string(field.fileNumber) + ", which is not open");
    return it->second;
}

// `"name" in /folder: reason`, for the texts of failed file operations.
std::string Where(const std::string& name, int error) {
    return InWorkingFolder(name) + ": " + std::strerror(error);
}

// Splits "(24)name" into 24 and "name".
int RecordLengthOf(const std::string& name, std::string& fileName) {
    fileName = name;
    if (name.empty() || name[0] != '(') return kDefaultRecordLength;
    std::size_t close = name.find(')');
    // A closing bracket at index 1 is "()", a prefix without digits.
    if (close == std::string::npos || close == 1) RaiseError(5, "bad argument: record length prefix of \"" + name + "\"");
    int length = 0;
    for (std::size_t i = 1; i < close; ++i) {
        // The limit is tested after every digit, so a long row of digits cannot overflow the int:
        // "(2049)" passes at 204 and is refused at 2049.
        if (name[i] < '0' || name[i] > '9' || (length = length * 10 + (name[i] - '0')) > kMaxRecordLength)
            RaiseError(5, "bad argument: record length prefix of \"" + name + "\"");
    }
    fileName = name.substr(close + 1);
    return length;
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

[[noreturn]] void FailOpen(int fd, const std::string& why) {
    if (fd >= 0) close(fd);
    RaiseError(75, why);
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

bool OpenHere(const struct stat& st) {
    for (const auto& [number, file] : openFiles)
        if (file.st.st_dev == st.st_dev && file.st.st_ino == st.st_ino) return true;
    return false;
}

// Opening for writing here is what proves the file writable. The lock is taken on the file
// that the name leads to once we hold it: another program may have renamed a new file over
// the one we opened while we waited for its lock.
void LoadFile(const std::string& fileName, RecordFile& file) {
    for (;;) {
        bool dangling;
        int fd = OpenOrCreate(fileName, dangling);
        if (fd < 0)
            FailOpen(-1, dangling ? InWorkingFolder(fileName) + " is a symbolic link to a missing file"
                                  : "cannot open " + Where(fileName, errno));
        if (fstat(fd, &file.st) != 0) FailOpen(fd, "cannot examine " + Where(fileName, errno));
        if (!S_ISREG(file.st.st_mode))
            FailOpen(fd, InWorkingFolder(fileName) + " is not a regular file");
        // A file that this program has open already is locked already, by that open.
        while (!OpenHere(file.st) && flock(fd, LOCK_EX) != 0)
            if (errno != EINTR) FailOpen(fd, "cannot lock " + Where(fileName, errno));
        struct stat now;
        if (stat(fileName.c_str(), &now) != 0 || now.st_ino != file.st.st_ino || now.st_dev != file.st.st_dev) {
            close(fd);
            continue;
        }
        file.st = now;
        char* real = realpath(fileName.c_str(), nullptr);
        if (!real) FailOpen(fd, "cannot resolve " + Where(fileName, errno));
        file.path = real;
        std::free(real);
        file.fd = fd;
        try {
            file.image.resize(std::size_t(file.st.st_size));
        } catch (const std::bad_alloc&) {
            close(fd);
            RaiseError(7, "\"" + fileName + "\" holds " + std::to_string(file.st.st_size) + " bytes, more than memory");
        }
        if (!ReadAll(fd, file.image)) FailOpen(fd, "cannot read " + Where(fileName, errno));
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
std::string TempPath(const RecordFile& file) { return FolderOf(file.path) + "/." + BaseOf(file.path) + kTempSuffix; }

// A new file in the file's folder, with the file's rights and group: one without a name
// where the file system has them, so that a kill leaves nothing, else one under TempPath.
// -1 with errno set when the folder will not take one.
int NewFile(const RecordFile& file, bool& named) {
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

[[noreturn]] void FailSave(const RecordFile& file, int error) {
    RaiseError(67, "cannot save " + Where(file.name, error));
}

// Writes the new file whole, gives it the temp name if it has none yet and renames it
// over the file.
void ReplaceFile(const RecordFile& file, int fd, bool named) {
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

void PutOnDisk(const RecordFile& file) {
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

void OpenRecordFile(int fileNumber, const std::string& name) {
    CheckFileNumber(fileNumber);
    if (openFiles.count(fileNumber)) RaiseError(52, "file number " + std::to_string(fileNumber) + " is already open");
    std::string fileName;
    int recordLength = RecordLengthOf(name, fileName);
    if (fileName.empty() || fileName.find_first_of("?*") != std::string::npos)
        RaiseError(55, "bad file name \"" + fileName + "\"");
    try {
        RecordFile file{fileName, {}, -1, {}, recordLength, std::string(std::size_t(recordLength), '\0'), {}, false,
                        ++lastSerial};
        LoadFile(fileName, file);
        openFiles.emplace(fileNumber, std::move(file));
    } catch (const std::bad_alloc&) {
        RaiseError(7, "no memory to open \"" + fileName + "\"");
    }
}

void MapFields(int fileNumber, const std::vector<std::pair<Field*, int>>& fields) {
    RecordFile& file = OpenFile(fileNumber);
    long long total = 0;
    for (const auto& [field, width] : fields) {
        if (field == nullptr || width < 0) RaiseError(5, "bad argument: field width " + std::to_string(width));
        total += width;
        if (total > file.recordLength)
            RaiseError(68, "fields of " + std::to_string(total) + " bytes on records of " +
                               std::to_string(file.recordLength) + " in \"" + file.name + "\"");
    }
    int offset = 0;
    for (const auto& [field, width] : fields) {
        *field = Field{fileNumber, file.serial, offset, width};
        offset += width;
    }
}

void ReadRecord(int fileNumber, std::int32_t recordNumber) {
    RecordFile& file = OpenFile(fileNumber);
    if (recordNumber < 1) RaiseError(5, "bad argument: record number " + std::to_string(recordNumber));
    long long start = (recordNumber - 1LL) * file.recordLength;
    long long size = (long long)file.image.size();
    std::string holds = "\"" + file.name + "\" holds " + std::to_string(size) + " bytes: record " +
                        std::to_string(recordNumber);
    if (start > size) RaiseError(70, holds + " starts beyond its end");
    if (start + file.recordLength > size) RaiseError(54, holds + " is not wholly inside it");
    file.buffer.assign(file.image, std::size_t(start), std::size_t(file.recordLength));
}

void WriteRecord(int fileNumber, std::int32_t recordNumber) {
    RecordFile& file = OpenFile(fileNumber);
    if (recordNumber < 1) RaiseError(5, "bad argument: record number " + std::to_string(recordNumber));
    auto start = std::size_t(recordNumber - 1LL) * std::size_t(file.recordLength);
    try {
        if (file.image.size() < start + file.buffer.size()) file.image.resize(start + file.buffer.size(), '\0');
    } catch (const std::bad_alloc&) {
        RaiseError(7, "no memory to write record " + std::to_string(recordNumber) + " of \"" + file.name + "\"");
    }
    file.image.replace(start, file.buffer.size(), file.buffer);
    file.written = true;
}

std::string FieldText(const Field& field) {
    return FileOf(field).buffer.substr(std::size_t(field.offset), std::size_t(field.width));
}

void SetField(const Field& field, const std::string& text) {
    RecordFile& file = FileOf(field);
    // At width 5, "abcdefg" becomes "abcde" and "ab" gets three spaces. The replacement is as long
    // as what it replaces, so neighbouring fields don't move. Only the buffer changes until
    // WriteRecord is called.
    std::string value = text.substr(0, std::size_t(field.width));
    value.resize(std::size_t(field.width), ' ');
    file.buffer.replace(std::size_t(field.offset), value.size(), value);
}

void CloseRecordFile(int fileNumber) {
    CheckFileNumber(fileNumber);
    auto it = openFiles.find(fileNumber);
    if (it == openFiles.end()) return;
    RecordFile file = std::move(it->second);
    openFiles.erase(it);
    struct Unlock {
        int fd;
        ~Unlock() { close(fd); }  // the lock goes with the descriptor
    } unlock{file.fd};
    if (file.written) PutOnDisk(file);
}

void ResetRecordFiles() {
    for (auto& [number, file] : openFiles) close(file.fd);
    openFiles.clear();
}
