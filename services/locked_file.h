// A file held for one change: opened for reading and writing, locked against other programs
// that open it this way, read whole, and put back on the disk whole when the change is done.
// The record files keep their bytes in one.
#pragma once

#include <sys/stat.h>

#include <string>

struct LockedFile {
    std::string name;   // as the caller gave it, for error texts
    std::string path;   // absolute, symbolic links resolved, so a rename replaces the file itself
    int fd = -1;        // open and locked until CloseLockedFile
    struct stat st {};  // of the file as opened
    std::string image;  // the file's bytes as this open sees them
};

// Opens `fileName`, creating it empty if there is no such name; a symbolic link to a missing
// file is refused, never followed into creating one. Once the lock is held the name is
// looked at again, so the open sees the file another program may have put there meanwhile.
// A file this program holds already is not waited for. Errors: 75 the file cannot be opened
// for reading and writing or is not a regular file, 7 no memory for its bytes.
void OpenLockedFile(const std::string& fileName, LockedFile& file);
// Puts `file.image` on the disk: all or nothing where the folder takes a new file (a whole
// new file renamed over the old one), else in place. 67 when the disk does not take it; a
// replaced file is then kept as it was.
void SaveLockedFile(const LockedFile& file);
// Unlocks and closes; the file is no longer held.
void CloseLockedFile(LockedFile& file);
