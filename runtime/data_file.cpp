// SPDX-License-Identifier: GPL-3.0-or-later
// Data files: open(O_NONBLOCK) so that a FIFO cannot hold the program, fstat before any read.
#include "data_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Closes the descriptor also when open() failed after the system call, since its later error
// returns leave fd set. Call open() once per object: it overwrites fd.
DataFile::~DataFile() {
    if (fd >= 0) close(fd);
}

bool DataFile::open(const std::string& name, std::string& why) {
    fd = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        why = std::strerror(errno);
        return false;
    }
    struct stat st;
    if (fstat(fd, &st) != 0) {
        why = std::string("cannot examine: ") + std::strerror(errno);
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        why = S_ISDIR(st.st_mode) ? "a directory, not a file" : "not a regular file";
        return false;
    }
    // The size as of opening; read() doesn't consult it and finds the end by itself.
    bytes = std::size_t(st.st_size);
    return true;
}

bool DataFile::read(std::size_t offset, std::size_t count, std::vector<std::uint8_t>& out, std::string& why) {
    std::size_t start = out.size();
    out.resize(start + count);
    std::size_t done = 0;
    while (done < count) {
        // pread may deliver less than asked: with 20 bytes already in `out` and count 100, a first
        // 60 make the next call ask for 40 at offset + 60, stored from index 80.
        ssize_t n = pread(fd, out.data() + start + done, count - done, off_t(offset + done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            why = std::string("cannot read: ") + std::strerror(errno);
            // Drops the zero-filled tail but keeps the bytes read before the error.
            out.resize(start + done);
            return false;
        }
        if (n == 0) break;
        done += std::size_t(n);
    }
    out.resize(start + done);
    return true;
}
