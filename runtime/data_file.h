// SPDX-License-Identifier: GPL-3.0-or-later
// Data files that the program only reads (bitmaps, sounds): regular files only, opened
// without blocking, read no further than their caller has found sensible.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class DataFile {
public:
    DataFile() = default;
    DataFile(const DataFile&) = delete;
    DataFile& operator=(const DataFile&) = delete;
    ~DataFile();

    // False, with `why` in English, when `name` cannot be opened or is not a regular file
    // (a directory, a FIFO, a device).
    bool open(const std::string& name, std::string& why);
    std::size_t size() const { return bytes; }
    // Appends up to `count` bytes from `offset` to `out`: fewer when the file ends first.
    // False, with `why`, on a read error.
    bool read(std::size_t offset, std::size_t count, std::vector<std::uint8_t>& out, std::string& why);

private:
    int fd = -1;
    std::size_t bytes = 0;
};
