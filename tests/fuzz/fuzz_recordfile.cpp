// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: the record-file service on a file of the input's bytes, driven by a script
// at the input's start. Byte 0 is the record length, byte 1 the number of steps, then one
// byte per step (top two bits: read, write, set a field; the rest a record number or text
// length); the remaining bytes are the file. After the close the file must hold exactly
// its old bytes with the written records put over them.
#include <cstdlib>
#include <string>

#include "runtime/program.h"
#include "runtime/recordfile.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    ResetForInput();
    int length = data[0] % 64;
    std::size_t steps = std::min<std::size_t>(data[1], size - 2);
    const std::uint8_t* script = data + 2;
    std::string expected(reinterpret_cast<const char*>(script + steps), size - 2 - steps);
    WriteWorkingFile("rec.dat", script + steps, expected.size());
    Field head, tail;
    std::string buffer(std::size_t(length), '\0');
    try {
        OpenRecordFile(1, "(" + std::to_string(length) + ")rec.dat");
        MapFields(1, {{&head, length / 3}, {&tail, length - length / 3}});
        for (std::size_t i = 0; i < steps; ++i) {
            int kind = script[i] >> 6, n = script[i] & 63;
            try {
                if (kind == 0) {
                    ReadRecord(1, n);
                    buffer = expected.substr(std::size_t(n - 1) * length, std::size_t(length));
                } else if (kind == 1) {
                    WriteRecord(1, n);
                    std::size_t start = std::size_t(n - 1) * length;
                    if (expected.size() < start + length) expected.resize(start + length, '\0');
                    expected.replace(start, std::size_t(length), buffer);
                } else {
                    std::string text(std::size_t(n), char('a' + i % 26));
                    SetField(head, text);
                    text.resize(std::size_t(length / 3), ' ');
                    buffer.replace(0, text.size(), text);
                }
            } catch (const RuntimeError&) {
            }
            if (FieldText(head) + FieldText(tail) != buffer) std::abort();
        }
        CloseRecordFile(1);
    } catch (const RuntimeError&) {
        std::abort();  // nothing here may fail but single reads and writes
    }
    if (ReadWorkingFile("rec.dat") != expected) std::abort();
    return 0;
}
