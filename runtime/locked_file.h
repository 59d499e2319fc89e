// SPDX-License-Identifier: GPL-3.0-or-later
// A file held for one change: opened for reading and writing, locked against other programs
// that open it this way, read where the caller asks, and its changed pieces put on the disk
// together when the change is done. The record files keep their bytes in one.
#pragma once

#include <sys/stat.h>

#include <map>
#include <string>

struct LockedFile {
    std::string name;     // as the caller gave it, for error texts
    std::string path;     // absolute, symbolic links resolved, so a rename replaces the file itself
    int fd = -1;          // open until CloseLockedFile
    bool locked = false;  // false: another program kept its lock for the whole wait
    struct stat st {};    // of the file as opened
};

// The bytes a change puts into the file, by the offset of their first byte.
using FileChanges = std::map<long long, std::string>;

// Opens `fileName`, creating it empty if there is no such name; a symbolic link to a missing
// file is refused, never followed into creating one. Another program's lock is waited for
// about 5 seconds while the window's messages are handled; then the file is opened without
// the lock, to be read but not saved. Once the lock is held the name is looked at again, so
// the open sees the file another program may have put there meanwhile. A file this program holds already is not waited
// for. Errors: 75 the file cannot be opened for reading and writing or is not a regular
// file.
void OpenLockedFile(const std::string& fileName, LockedFile& file);
// Fills `bytes` from `offset` on; where the file ends first, the rest is zero bytes.
// 75 when the disk cannot be read.
void ReadLockedFile(const LockedFile& file, long long offset, std::string& bytes);
// Puts the changes on the disk. Where they make up the whole file, it is replaced by a new
// one, so a crash at any moment leaves either the old contents or the new; otherwise, and
// where the folder or the disk will not take a new file, only the changed bytes are
// rewritten in place, and the rest of the file is never read. 67 when the disk does not
// take them (the file is then kept as it was), 75 when the file is not locked.
void SaveLockedFile(const LockedFile& file, const FileChanges& changes);
// Unlocks and closes; the file is no longer held.
void CloseLockedFile(LockedFile& file);
