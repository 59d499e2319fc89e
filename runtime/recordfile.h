// SPDX-License-Identifier: GPL-3.0-or-later
// Fixed-length record files: numbered open files, a record buffer per file with fields
// mapped onto it, and whole records read and written by number.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// A window onto the record buffer of an open file, set by MapFields. Its value is read
// from the buffer whenever it is asked for, so it follows every read.
struct Field {
    int fileNumber = 0;
    std::uint64_t openSerial = 0;  // which open of that number the field belongs to
    int offset = 0;
    int width = 0;
};

// Opens `name` for reading and writing, creating it empty if there is no such name, as a
// locked file (locked_file.h): locked against other programs until it is closed, and seen
// as it is once the lock is held; where another program keeps the lock, the file can be
// read but not saved. A leading "(n)" sets the record length (0..2048, otherwise 128) and is
// not part of the file name. Only the records asked for are read. The writes of one open
// reach the disk together when the file is closed: all or nothing where they make up the
// whole file and its folder takes a new file, else in place.
// Errors: 50 number outside 1..255, 52 number already open, 5 malformed prefix, 55 empty
// name or one with "?" or "*", 75 the file cannot be opened for reading and writing or is
// not a regular file, 7 no memory.
void OpenRecordFile(int fileNumber, const std::string& name);
// Lays the fields out one after another from offset 0: 57 not open, 68 wider than the
// record, 5 a negative width.
void MapFields(int fileNumber, const std::vector<std::pair<Field*, int>>& fields);
// Record k lies at byte (k - 1) × record length. 70 when it starts beyond the end of the
// file, 54 when it is not wholly inside it; the buffer is then left as it was. 75 when the
// disk cannot be read.
void ReadRecord(int fileNumber, std::int32_t recordNumber);
// In place; beyond the end the file grows, with zero bytes in any gap (a hole on the disk).
void WriteRecord(int fileNumber, std::int32_t recordNumber);
// The file's length in bytes as this open sees it, its writes included; 57 not open.
long long FileLength(int fileNumber);
// All the field's bytes, trailing spaces included; 57 when its file is no longer open.
std::string FieldText(const Field& field);
// Cut to the field's width, or padded with spaces up to it.
void SetField(const Field& field, const std::string& text);
// Puts the writes on the disk (67 when the disk does not take them, the file then kept as it
// was; 75 when another program kept the lock), unlocks the file and frees the number. A
// number that is not open is left alone.
void CloseRecordFile(int fileNumber);

// Closes the file without writing what this open wrote, for a change that failed half-way;
// a number that is not open is left alone.
void DiscardRecordFile(int fileNumber);
// Forgets every open file without writing it, and unlocks them.
void ResetRecordFiles();
