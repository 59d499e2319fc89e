// SPDX-License-Identifier: GPL-3.0-or-later
// Record files: numbered open files, each a record buffer with fields mapped onto it over
// a locked file (locked_file.h). Only the records asked for are read from the disk; the
// records written are kept until the close puts them there together.
#include "recordfile.h"

#include <algorithm>
#include <map>
#include <new>

#include "locked_file.h"
#include "program.h"
#include "service_state.h"
#include "translate.h"

namespace {

// Gives numbered files of fixed-length records, each with one in-memory buffer that reads, fields
// and writes all work on. ReadRecord fills the buffer, from this open's own writes first and from
// the disk otherwise. FieldText and SetField touch only the buffer, and WriteRecord copies it into
// the file's pending changes. CloseRecordFile hands those changes on to be saved, while
// DiscardRecordFile and ResetRecordFiles drop them. A file must be opened before its fields are
// mapped, and a set field reaches the disk only through WriteRecord and then CloseRecordFile.
constexpr int kDefaultRecordLength = 128;
constexpr int kMaxRecordLength = 2048;

struct RecordFile {
    LockedFile disk;
    int recordLength;
    std::string buffer;
    FileChanges written;  // the records this open wrote, by their first byte
    long long length;     // of the file as this open sees it, its writes included
    // Compared with Field::openSerial. Numbering starts at 1, so a default Field, whose serial is
    // 0, matches no open file.
    std::uint64_t serial;
};

// The open files by number. Forgetting them closes them: their locks go with their
// descriptors.
struct OpenFiles : std::map<int, RecordFile> {
    OpenFiles() = default;
    OpenFiles(const OpenFiles&) = delete;
    OpenFiles& operator=(OpenFiles&& others) {
        // The files are closed first because the assignment below destroys the entries that hold
        // their descriptors.
        for (auto& [number, file] : *this) CloseLockedFile(file.disk);
        std::map<int, RecordFile>::operator=(std::move(others));
        return *this;
    }
};

struct RecordFileValues {
    OpenFiles openFiles;
};
ServiceState<RecordFileValues> records;
// Never reset, so that a field of an earlier open, in an earlier program too, never matches.
std::uint64_t lastSerial = 0;

void CheckFileNumber(int fileNumber) {
    if (fileNumber < 1 || fileNumber > 255) RaiseError(50, "bad argument: file number " + std::to_string(fileNumber));
}

RecordFile& OpenFile(int fileNumber) {
    CheckFileNumber(fileNumber);
    auto it = records.openFiles.find(fileNumber);
    if (it == records.openFiles.end()) RaiseError(57, "file number " + std::to_string(fileNumber) + " is not open");
    return it->second;
}

// The number alone is not enough: a field mapped while file 1 had serial 3 is refused once file 1
// is closed and reopened with serial 4.
RecordFile& FileOf(const Field& field) {
    auto it = records.openFiles.find(field.fileNumber);
    if (it == records.openFiles.end() || it->second.serial != field.openSerial)
        RaiseError(57, "a field of file number " + std::to_string(field.fileNumber) + ", which is not open");
    return it->second;
}

// Splits "(24)name" into 24 and "name".
int RecordLengthOf(const std::string& name, std::string& fileName) {
    fileName = name;
    if (name.empty() || name[0] != '(') return kDefaultRecordLength;
    std::size_t close = name.find(')');
    if (close == std::string::npos || close == 1) RaiseError(5, "bad argument: record length prefix of \"" + name + "\"");
    int length = 0;
    for (std::size_t i = 1; i < close; ++i) {
        // The limit is tested after each digit, so a long prefix cannot overflow: "(2049)x" goes
        // 2, 20, 204, 2049 and raises there. "(0)x" passes with length 0.
        if (name[i] < '0' || name[i] > '9' || (length = length * 10 + (name[i] - '0')) > kMaxRecordLength)
            RaiseError(5, "bad argument: record length prefix of \"" + name + "\"");
    }
    fileName = name.substr(close + 1);
    return length;
}

}  // namespace

void OpenRecordFile(int fileNumber, const std::string& name) {
    CheckFileNumber(fileNumber);
    // Tested before the file is opened, since emplace would keep the old entry and drop the new
    // file.
    if (records.openFiles.count(fileNumber)) RaiseError(52, "file number " + std::to_string(fileNumber) + " is already open");
    std::string fileName;
    int recordLength = RecordLengthOf(name, fileName);
    if (fileName.empty() || fileName.find_first_of("?*") != std::string::npos)
        RaiseError(55, "bad file name \"" + fileName + "\"");
    try {
        // The buffer starts as zero bytes, which is what a WriteRecord before any read or SetField
        // stores. A failed open still uses up its serial; only uniqueness matters.
        RecordFile file{{}, recordLength, std::string(std::size_t(recordLength), '\0'), {}, 0, ++lastSerial};
        OpenLockedFile(fileName, file.disk);
        file.length = file.disk.st.st_size;
        records.openFiles.emplace(fileNumber, std::move(file));
    } catch (const std::bad_alloc&) {
        RaiseError(7, "no memory to open \"" + fileName + "\"");
    }
}

void MapFields(int fileNumber, const std::vector<std::pair<Field*, int>>& fields) {
    RecordFile& file = OpenFile(fileNumber);
    // Wider than int, as one width near the int limit is added before the sum is tested. This
    // first pass checks every width, so an error leaves all the fields unchanged.
    long long total = 0;
    for (const auto& [field, width] : fields) {
        if (field == nullptr || width < 0) RaiseError(5, "bad argument: field width " + std::to_string(width));
        total += width;
        if (total > file.recordLength)
            RaiseError(68, "fields of " + std::to_string(total) + " bytes on records of " +
                               std::to_string(file.recordLength) + " in \"" + file.disk.name + "\"");
    }
    int offset = 0;
    // Widths 10, 4 and 114 get offsets 0, 10 and 14 and exactly fill a record of 128.
    for (const auto& [field, width] : fields) {
        *field = Field{fileNumber, file.serial, offset, width};
        offset += width;
    }
}

void ReadRecord(int fileNumber, std::int32_t recordNumber) {
    RecordFile& file = OpenFile(fileNumber);
    if (recordNumber < 1) RaiseError(5, "bad argument: record number " + std::to_string(recordNumber));
    long long start = (recordNumber - 1LL) * file.recordLength;
    std::string holds = "\"" + file.disk.name + "\" holds " + std::to_string(file.length) + " bytes: record " +
                        std::to_string(recordNumber);
    const char* problem = file.length == 0 ? Zelmora::Text("is empty") : Zelmora::Text("is cut short");
    // With records of 128 in a file of 300 bytes, record 4 starts at 384 and raises 70, while
    // record 3 covers 256 to 384 and raises 54. A record starting exactly at the end also raises
    // 54.
    if (start > file.length) RaiseFileError(70, file.disk.name, problem, holds + " starts beyond its end");
    if (start + file.recordLength > file.length)
        RaiseFileError(54, file.disk.name, problem, holds + " is not wholly inside it");
    // The record length is fixed for the open, so equal starts mean the same record. Without this
    // look-up a read would miss what was just written.
    auto written = file.written.find(start);
    if (written != file.written.end()) {
        file.buffer = written->second;
        return;
    }
    // Bytes between the end on the disk and a record written beyond it are zero bytes.
    std::string record(file.buffer.size(), '\0');
    // Read into a local string so that an error on the way leaves the buffer and its fields
    // untouched.
    ReadLockedFile(file.disk, start, record);
    file.buffer = std::move(record);
}

void WriteRecord(int fileNumber, std::int32_t recordNumber) {
    RecordFile& file = OpenFile(fileNumber);
    if (recordNumber < 1) RaiseError(5, "bad argument: record number " + std::to_string(recordNumber));
    long long start = (recordNumber - 1LL) * file.recordLength;
    try {
        file.written[start] = file.buffer;
    } catch (const std::bad_alloc&) {
        RaiseError(7, "no memory to write record " + std::to_string(recordNumber) + " of \"" + file.disk.name + "\"");
    }
    // Record 3 of length 24 written to an empty file makes the length 72, after which records 1
    // and 2 can be read too. Rewriting an earlier record never shrinks it.
    file.length = std::max(file.length, start + file.recordLength);
}

long long FileLength(int fileNumber) { return OpenFile(fileNumber).length; }

std::string FieldText(const Field& field) {
    return FileOf(field).buffer.substr(std::size_t(field.offset), std::size_t(field.width));
}

void SetField(const Field& field, const std::string& text) {
    RecordFile& file = FileOf(field);
    std::string value = text.substr(0, std::size_t(field.width));
    // The value is now exactly as wide as the field, so the replacement keeps the buffer's size
    // and the other fields' offsets. For width 5, "ab" gains three spaces and "abcdefg" becomes
    // "abcde".
    value.resize(std::size_t(field.width), ' ');
    file.buffer.replace(std::size_t(field.offset), value.size(), value);
}

void CloseRecordFile(int fileNumber) {
    CheckFileNumber(fileNumber);
    auto it = records.openFiles.find(fileNumber);
    if (it == records.openFiles.end()) return;
    // Taken out of the map before saving, so the number is free even if the save raises an error.
    RecordFile file = std::move(it->second);
    records.openFiles.erase(it);
    struct Unlock {
        LockedFile& disk;
        ~Unlock() { CloseLockedFile(disk); }
    } unlock{file.disk};
    // The guard above closes the file on either way out. With nothing written, no save is
    // attempted.
    if (!file.written.empty()) SaveLockedFile(file.disk, file.written);
}

void DiscardRecordFile(int fileNumber) {
    auto it = records.openFiles.find(fileNumber);
    if (it == records.openFiles.end()) return;
    CloseLockedFile(it->second.disk);
    records.openFiles.erase(it);
}

// Assigning empty values runs OpenFiles::operator=, which closes the files. lastSerial lies
// outside and keeps counting.
void ResetRecordFiles() { records.reset(); }
