// Record files. An open file is held in memory; its close puts a written file back on the
// disk as a whole new file beside it, renamed over the old one, so a crash or power cut at
// any moment leaves either the old contents or the new ones.
#include "recordfile.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <map>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

#include "program.h"

namespace {

constexpr int kDefaultRecordLength = 128;
constexpr int kMaxRecordLength = 2048;

struct RecordFile {
    std::string path;       // absolute, symbolic links resolved, so the rename replaces the file itself
    mode_t mode;            // permissions, given to the replacement
    int recordLength;
    std::string buffer;
    std::string image;      // the file's bytes as this open sees them
    bool written;
    std::uint64_t serial;
};

std::map<int, RecordFile> openFiles;
std::uint64_t lastSerial = 0;

void CheckFileNumber(int fileNumber) {
    if (fileNumber < 1 || fileNumber > 255) RaiseError(50);
}

RecordFile& OpenFile(int fileNumber) {
    CheckFileNumber(fileNumber);
    auto it = openFiles.find(fileNumber);
    if (it == openFiles.end()) RaiseError(57);
    return it->second;
}

RecordFile& FileOf(const Field& field) {
    auto it = openFiles.find(field.fileNumber);
    if (it == openFiles.end() || it->second.serial != field.openSerial) RaiseError(57);
    return it->second;
}

// Splits "(24)name" into 24 and "name".
int RecordLengthOf(const std::string& name, std::string& fileName) {
    fileName = name;
    if (name.empty() || name[0] != '(') return kDefaultRecordLength;
    std::size_t close = name.find(')');
    if (close == std::string::npos || close == 1) RaiseError(5);
    int length = 0;
    for (std::size_t i = 1; i < close; ++i) {
        if (name[i] < '0' || name[i] > '9') RaiseError(5);
        length = length * 10 + (name[i] - '0');
        if (length > kMaxRecordLength) RaiseError(5);
    }
    fileName = name.substr(close + 1);
    return length;
}

bool ReadAll(int fd, std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = read(fd, bytes.data() + done, bytes.size() - done);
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
        ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += std::size_t(n);
    }
    return true;
}

// Opening for writing here is what proves the file writable; nothing is written through it.
void LoadFile(const std::string& fileName, RecordFile& file) {
    int fd = open(fileName.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) RaiseError(75);
    struct stat st;
    char* real = nullptr;
    bool ok = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && (real = realpath(fileName.c_str(), nullptr));
    if (ok) {
        file.path = real;
        file.mode = st.st_mode & 07777;
        file.image.resize(std::size_t(st.st_size));
        ok = ReadAll(fd, file.image);
    }
    std::free(real);
    close(fd);
    if (!ok) RaiseError(75);
}

void SyncDirectory(const std::string& directory) {
    int fd = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    bool ok = fd >= 0 && (fsync(fd) == 0 || errno == EINVAL);  // EINVAL: cannot be synced at all
    if (fd >= 0) close(fd);
    if (!ok) RaiseError(67);
}

void PutOnDisk(const RecordFile& file) {
    std::size_t slash = file.path.rfind('/');
    std::string directory = slash == 0 ? "/" : file.path.substr(0, slash);
    std::string temp = file.path.substr(0, slash + 1) + "." + file.path.substr(slash + 1) + ".XXXXXX";
    int fd = mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) RaiseError(67);
    bool ok = WriteAll(fd, file.image) && fchmod(fd, file.mode) == 0 && fsync(fd) == 0;
    ok = close(fd) == 0 && ok;
    ok = ok && rename(temp.c_str(), file.path.c_str()) == 0;
    if (!ok) {
        unlink(temp.c_str());
        RaiseError(67);
    }
    SyncDirectory(directory);
}

}  // namespace

void OpenRecordFile(int fileNumber, const std::string& name) {
    CheckFileNumber(fileNumber);
    if (openFiles.count(fileNumber)) RaiseError(52);
    std::string fileName;
    int recordLength = RecordLengthOf(name, fileName);
    if (fileName.empty() || fileName.find_first_of("?*") != std::string::npos) RaiseError(55);
    try {
        RecordFile file{{}, 0, recordLength, std::string(std::size_t(recordLength), '\0'), {}, false, ++lastSerial};
        LoadFile(fileName, file);
        openFiles.emplace(fileNumber, std::move(file));
    } catch (const std::bad_alloc&) {
        RaiseError(7);
    }
}

void MapFields(int fileNumber, const std::vector<std::pair<Field*, int>>& fields) {
    RecordFile& file = OpenFile(fileNumber);
    long long total = 0;
    for (const auto& [field, width] : fields) {
        if (field == nullptr || width < 0) RaiseError(5);
        total += width;
        if (total > file.recordLength) RaiseError(68);
    }
    int offset = 0;
    for (const auto& [field, width] : fields) {
        *field = Field{fileNumber, file.serial, offset, width};
        offset += width;
    }
}

void ReadRecord(int fileNumber, std::int32_t recordNumber) {
    RecordFile& file = OpenFile(fileNumber);
    if (recordNumber < 1) RaiseError(5);
    long long start = (recordNumber - 1LL) * file.recordLength;
    long long size = (long long)file.image.size();
    if (start > size) RaiseError(70);
    if (start + file.recordLength > size) RaiseError(54);
    file.buffer.assign(file.image, std::size_t(start), std::size_t(file.recordLength));
}

void WriteRecord(int fileNumber, std::int32_t recordNumber) {
    RecordFile& file = OpenFile(fileNumber);
    if (recordNumber < 1) RaiseError(5);
    auto start = std::size_t(recordNumber - 1LL) * std::size_t(file.recordLength);
    try {
        if (file.image.size() < start + file.buffer.size()) file.image.resize(start + file.buffer.size(), '\0');
    } catch (const std::bad_alloc&) {
        RaiseError(7);
    }
    file.image.replace(start, file.buffer.size(), file.buffer);
    file.written = true;
}

std::string FieldText(const Field& field) {
    return FileOf(field).buffer.substr(std::size_t(field.offset), std::size_t(field.width));
}

void SetField(const Field& field, const std::string& text) {
    RecordFile& file = FileOf(field);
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
    if (file.written) PutOnDisk(file);
}

void ResetRecordFiles() { openFiles.clear(); }
