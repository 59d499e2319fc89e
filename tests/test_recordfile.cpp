// SPDX-License-Identifier: GPL-3.0-or-later
// The record-file service on small files in a scratch working directory: records by
// number, fields, every runtime error, and saves that replace the file whole or not at all.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/fsuid.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>

#include "runtime/recordfile.h"
#include "tests/program_fixture.h"
#include "tests/services_fixture.h"

namespace {

namespace fs = std::filesystem;

// n bytes in which byte i is i modulo 256, so every record has its own contents.
std::string Pattern(std::size_t n) {
    std::string bytes(n, '\0');
    for (std::size_t i = 0; i < n; ++i) bytes[i] = char(i);
    return bytes;
}

class RecordFileTest : public ProgramTest {
protected:
    void TearDown() override {
        ResetRecordFiles();
        ProgramTest::TearDown();
    }
    // File 1 with 24-byte records split into 8 + 16 bytes, the layout of the score file.
    void openSplit(const std::string& name = "(24)rec.dat") {
        OpenRecordFile(1, name);
        MapFields(1, {{&head, 8}, {&tail, 16}});
    }
    std::string record() const { return FieldText(head) + FieldText(tail); }
    std::set<std::string> files(const fs::path& folder = {}) const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir / folder)) names.insert(entry.path().filename().string());
        return names;
    }
    // Every record of the file `name` read, its head set to `text`, and written back: a save
    // that makes up the whole file of records.
    void saveAll(const std::string& name, const std::string& text = "saved") {
        openSplit(name);
        for (int k = 1; k <= 5; ++k) {
            ErrorOf([k] { ReadRecord(1, k); });  // a record the file lacks keeps the buffer as it is
            SetField(head, text);
            WriteRecord(1, k);
        }
        CloseRecordFile(1);
    }
    Field head, tail;
};

// `bytes` with the first 8 bytes of each of its five records set to `text`, padded.
std::string WithHeads(std::string bytes, std::string text = "saved") {
    text.resize(8, ' ');
    for (int k = 0; k < 5; ++k) bytes.replace(std::size_t(k) * 24, 8, text);
    return bytes;
}

TEST_F(RecordFileTest, OpenCreatesAMissingFileEmptyUnderTheNameWithoutItsPrefix) {
    openSplit();
    EXPECT_TRUE(fs::exists(dir / "rec.dat"));
    EXPECT_FALSE(fs::exists(dir / "(24)rec.dat"));
    EXPECT_EQ(record(), std::string(24, '\0'));  // the buffer of a fresh open
    EXPECT_EQ(ErrorOf([] { ReadRecord(1, 1); }), 54);
    CloseRecordFile(1);
    EXPECT_EQ(fs::file_size(dir / "rec.dat"), 0u);
}

TEST_F(RecordFileTest, ReadsOnlyRecordsWhollyInsideTheFile) {
    struct Read {
        int record, error;
    };
    struct Case {
        std::size_t size;
        std::vector<Read> reads;
    };
    const Case cases[] = {
        {120, {{1, 0}, {5, 0}, {6, 54}, {7, 70}, {3, 0}}},
        {100, {{4, 0}, {5, 54}, {6, 70}}},
        {130, {{5, 0}, {6, 54}}},
    };
    for (const Case& c : cases) {
        std::string bytes = Pattern(c.size);
        writeFile("rec.dat", bytes);
        openSplit();
        for (const Read& read : c.reads) {
            SCOPED_TRACE(testing::Message() << c.size << " bytes, record " << read.record);
            std::string before = record();
            EXPECT_EQ(ErrorOf([&] { ReadRecord(1, read.record); }), read.error);
            // A failed read leaves the buffer as it was.
            EXPECT_EQ(record(), read.error ? before : bytes.substr((read.record - 1) * 24u, 24));
        }
        CloseRecordFile(1);
        EXPECT_EQ(fileBytes("rec.dat"), bytes);
    }
}

TEST_F(RecordFileTest, SetFieldCutsAndPadsWithinTheField) {
    writeFile("rec.dat", Pattern(120));
    openSplit();
    ReadRecord(1, 1);
    std::string rest = FieldText(tail);
    SetField(head, "abc");
    EXPECT_EQ(FieldText(head), "abc     ");
    SetField(head, "abcdefghijk");
    EXPECT_EQ(FieldText(head), "abcdefgh");
    EXPECT_EQ(FieldText(tail), rest);
    SetField(tail, std::string("\0x\xff", 3));
    EXPECT_EQ(FieldText(tail), std::string("\0x\xff", 3) + std::string(13, ' '));
}

TEST_F(RecordFileTest, WritesReachTheDiskTogetherAtTheCloseAndChangeOnlyTheirRecord) {
    std::string bytes = Pattern(120);
    writeFile("rec.dat", bytes);
    openSplit();
    ReadRecord(1, 3);
    SetField(head, "new");
    WriteRecord(1, 1);
    SetField(head, "five");
    WriteRecord(1, 5);
    EXPECT_EQ(fileBytes("rec.dat"), bytes);  // nothing on the disk before the close
    ReadRecord(1, 2);
    ReadRecord(1, 1);  // but this open sees its own writes
    EXPECT_EQ(record(), "new     " + bytes.substr(56, 16));
    CloseRecordFile(1);
    std::string expected = bytes;
    expected.replace(0, 24, "new     " + bytes.substr(56, 16));
    expected.replace(96, 24, "five    " + bytes.substr(56, 16));
    EXPECT_EQ(fileBytes("rec.dat"), expected);
}

TEST_F(RecordFileTest, WritingBeyondTheEndGrowsTheFileWithZeroBytes) {
    openSplit();
    SetField(head, "x");
    WriteRecord(1, 3);
    CloseRecordFile(1);
    EXPECT_EQ(fileBytes("rec.dat"), std::string(48, '\0') + "x       " + std::string(16, '\0'));
}

// Only the records written are: the rest of the file is neither read nor written again.
TEST_F(RecordFileTest, ASaveKeepsTheFilesOtherBytesPermissionsAndLinks) {
    std::string bytes = Pattern(130);
    writeFile("real.dat", bytes);
    fs::permissions(dir / "real.dat", fs::perms(0640));
    fs::create_symlink("real.dat", dir / "rec.dat");
    auto before = files();
    struct stat was, is;
    ASSERT_EQ(stat((dir / "real.dat").c_str(), &was), 0);
    openSplit();
    ReadRecord(1, 2);
    SetField(head, "2");
    WriteRecord(1, 2);
    CloseRecordFile(1);
    EXPECT_TRUE(fs::is_symlink(dir / "rec.dat"));
    std::string expected = bytes;
    expected.replace(24, 8, "2       ");
    EXPECT_EQ(fileBytes("real.dat"), expected);
    EXPECT_EQ(fs::status(dir / "real.dat").permissions(), fs::perms(0640));
    EXPECT_EQ(files(), before);  // no temporary file left
    ASSERT_EQ(stat((dir / "real.dat").c_str(), &is), 0);
    EXPECT_EQ(is.st_ino, was.st_ino);  // written where it stands
}

TEST_F(RecordFileTest, ACloseWithoutWritesLeavesTheFileItself) {
    writeFile("rec.dat", Pattern(120));
    struct stat before, after;
    ASSERT_EQ(stat((dir / "rec.dat").c_str(), &before), 0);
    openSplit();
    ReadRecord(1, 1);
    SetField(head, "not written");
    CloseRecordFile(1);
    ASSERT_EQ(stat((dir / "rec.dat").c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(fileBytes("rec.dat"), Pattern(120));
}

TEST_F(RecordFileTest, ResetForgetsOpenFilesWithoutWritingThem) {
    writeFile("rec.dat", Pattern(120));
    openSplit();
    WriteRecord(1, 1);
    ResetRecordFiles();
    EXPECT_EQ(ErrorOf([] { ReadRecord(1, 1); }), 57);
    // Nor does a forgotten file stay locked: another program takes the lock at once.
    int other = open("rec.dat", O_RDWR | O_CLOEXEC);
    EXPECT_EQ(flock(other, LOCK_EX | LOCK_NB), 0);
    close(other);
    EXPECT_EQ(ErrorOf([this] { openSplit(); }), 0);
    EXPECT_EQ(fileBytes("rec.dat"), Pattern(120));
}

TEST_F(RecordFileTest, EveryMisuseRaisesItsError) {
    writeFile("rec.dat", Pattern(120));
    Field field;
    struct Case {
        const char* what;
        std::function<void()> action;
        int error;
    };
    const Case cases[] = {
        {"file number 0", [] { OpenRecordFile(0, "(24)a.dat"); }, 50},
        {"file number 256", [] { OpenRecordFile(256, "(24)a.dat"); }, 50},
        {"read on number 256", [] { ReadRecord(256, 1); }, 50},
        {"length 2049", [] { OpenRecordFile(1, "(2049)a.dat"); }, 5},
        {"length not a number", [] { OpenRecordFile(1, "(2x)a.dat"); }, 5},
        {"length negative", [] { OpenRecordFile(1, "(-1)a.dat"); }, 5},
        {"length missing", [] { OpenRecordFile(1, "()a.dat"); }, 5},
        {"prefix not closed", [] { OpenRecordFile(1, "(24a.dat"); }, 5},
        {"empty name", [] { OpenRecordFile(1, ""); }, 55},
        {"name only a prefix", [] { OpenRecordFile(1, "(24)"); }, 55},
        {"name with ?", [] { OpenRecordFile(1, "(24)a?.dat"); }, 55},
        {"name with *", [] { OpenRecordFile(1, "a*.dat"); }, 55},
        {"number already open", [] { OpenRecordFile(2, "(24)rec.dat"); OpenRecordFile(2, "(24)b.dat"); }, 52},
        {"read not open", [] { ReadRecord(3, 1); }, 57},
        {"write not open", [] { WriteRecord(3, 1); }, 57},
        {"map not open", [&] { MapFields(3, {{&field, 8}}); }, 57},
        {"field of a closed file", [&] { OpenRecordFile(1, "(24)rec.dat"); MapFields(1, {{&field, 8}}); CloseRecordFile(1); SetField(field, "x"); }, 57},
        {"field never mapped", [] { FieldText(Field{}); }, 57},
        {"fields 8 + 16 + 1", [&] { OpenRecordFile(1, "(24)rec.dat"); MapFields(1, {{&field, 8}, {&field, 16}, {&field, 1}}); }, 68},
        {"fields 8 + 17", [&] { OpenRecordFile(1, "(24)rec.dat"); MapFields(1, {{&field, 8}, {&field, 17}}); }, 68},
        {"negative width", [&] { OpenRecordFile(1, "(24)rec.dat"); MapFields(1, {{&field, -1}}); }, 5},
        {"read record 0", [] { OpenRecordFile(1, "(24)rec.dat"); ReadRecord(1, 0); }, 5},
        {"write record -1", [] { OpenRecordFile(1, "(24)rec.dat"); WriteRecord(1, -1); }, 5},
        {"fields 8 + 16 fit", [&] { OpenRecordFile(1, "(24)rec.dat"); MapFields(1, {{&field, 8}, {&field, 16}}); }, 0},
        {"length 2048 fits", [] { OpenRecordFile(1, "(2048)rec.dat"); }, 0},
        {"close of a number not open", [] { CloseRecordFile(9); }, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ErrorOf(c.action), c.error) << c.what;
        ResetRecordFiles();
    }
    EXPECT_EQ(files().count("a.dat"), 0u);  // no failed open created a file
    EXPECT_EQ(fileBytes("rec.dat"), Pattern(120));
}

// The error of `action` run with the file rights of an ordinary user (root may write any
// file, read-only or not); -1 when the rights cannot be changed.
int ErrorAsOrdinaryUser(const fs::path& dir, const std::function<void()>& action) {
    if (geteuid() != 0) return ErrorOf(action);
    fs::permissions(dir, fs::perms(0755));
    setfsuid(65534);
    if (setfsuid(-1) != 65534) return -1;
    int error = ErrorOf(action);
    setfsuid(0);
    return error;
}

TEST_F(RecordFileTest, AFileThatCannotBeOpenedForReadingAndWritingIs75) {
    fs::create_directory(dir / "rec.dat");
    EXPECT_EQ(ErrorOf([this] { openSplit(); }), 75);
    writeFile("ro.dat", Pattern(120));
    fs::permissions(dir / "ro.dat", fs::perms(0444));
    int error = ErrorAsOrdinaryUser(dir, [] { OpenRecordFile(1, "(24)ro.dat"); });
    if (error == -1) GTEST_SKIP() << "cannot take the rights of an ordinary user";
    EXPECT_EQ(error, 75);
    EXPECT_EQ(fileBytes("ro.dat"), Pattern(120));
    EXPECT_EQ(ErrorOf([] { OpenRecordFile(1, "(24)ro.dat"); }), 0);  // the failed open left number 1 free
}

// Saves in folders and of files that the player shares with others: the file is replaced
// by a new one where that keeps its owner, its links and the rights of others, and rewritten
// in place where not; either way the save succeeds and leaves nothing beside the file.
TEST_F(RecordFileTest, ASaveSucceedsInEveryFolderThatLetsThePlayerWriteTheFile) {
    if (geteuid() != 0) GTEST_SKIP() << "laying out other owners needs root";
    const uid_t player = 65534, other = 65533;
    struct Setup {
        const char* what;
        mode_t folderMode;
        uid_t folderOwner, fileOwner;
        mode_t fileMode;
        bool secondLink, asPlayer;
        bool replaced;  // a new file took the name
    };
    const Setup setups[] = {
        {"own file in own folder", 0755, 0, 0, 0640, false, false, true},
        {"a second hard link", 0755, 0, 0, 0644, true, false, false},
        {"a file of another owner", 0755, 0, player, 0666, false, false, false},
        {"a folder the player cannot write", 0755, 0, player, 0644, false, true, false},
        {"a folder the player may write but not read", 0333, player, player, 0644, false, true, true},
        {"a sticky folder, the file of another", 01777, 0, other, 0666, false, true, false},
        {"a sticky folder, the player's own file", 01777, 0, player, 0600, false, true, true},
    };
    fs::permissions(dir, fs::perms(0755));
    for (const Setup& s : setups) {
        SCOPED_TRACE(s.what);
        fs::path folder = dir / "shared", file = folder / "rec.dat";
        fs::remove_all(folder);
        fs::create_directory(folder);
        writeFile("shared/rec.dat", Pattern(120));
        if (s.secondLink) fs::create_hard_link(file, dir / "other-name.dat");
        ASSERT_EQ(chown(file.c_str(), s.fileOwner, 0), 0);
        ASSERT_EQ(chmod(file.c_str(), s.fileMode), 0);
        ASSERT_EQ(chown(folder.c_str(), s.folderOwner, 0), 0);
        ASSERT_EQ(chmod(folder.c_str(), s.folderMode), 0);
        struct stat before, after;
        ASSERT_EQ(stat(file.c_str(), &before), 0);
        if (s.asPlayer) {
            setfsuid(player);
            if (setfsuid(uid_t(-1)) != player) GTEST_SKIP() << "cannot take the rights of an ordinary user";
        }
        int error = ErrorOf([this] { saveAll("(24)shared/rec.dat"); });
        setfsuid(0);
        EXPECT_EQ(error, 0);
        std::string expected = WithHeads(Pattern(120));
        EXPECT_EQ(fileBytes("shared/rec.dat"), expected);
        ASSERT_EQ(stat(file.c_str(), &after), 0);
        EXPECT_EQ(after.st_ino != before.st_ino, s.replaced);
        EXPECT_EQ(after.st_uid, before.st_uid);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(after.st_nlink, before.st_nlink);
        if (s.secondLink) {
            EXPECT_EQ(fileBytes("other-name.dat"), expected);
        }
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
        EXPECT_EQ(names, std::set<std::string>{"rec.dat"});
        fs::remove(dir / "other-name.dat");
    }
}

TEST_F(RecordFileTest, OpenNeitherCreatesThroughALinkNorBlocksAndLocksTheFileUntilTheClose) {
    fs::create_symlink("elsewhere/rec.dat", dir / "dangling.dat");
    fs::create_directory(dir / "elsewhere");
    ASSERT_EQ(mkfifo((dir / "fifo.dat").c_str(), 0644), 0);
    for (auto [name, why] : {std::pair{"(24)dangling.dat", " is a symbolic link to a missing file"},
                             std::pair{"(24)fifo.dat", " is not a regular file"}}) {
        std::string what;
        try {
            OpenRecordFile(1, name);
        } catch (const RuntimeError& e) {
            what = std::to_string(e.number) + ": " + e.what;
        }
        EXPECT_EQ(what.substr(0, 4), "75: ") << name << " " << what;
        EXPECT_NE(what.find(why), std::string::npos) << name << " " << what;
    }
    EXPECT_FALSE(fs::exists(dir / "elsewhere/rec.dat"));

    // Another program's open of the file waits for the lock until this one closes it.
    writeFile("rec.dat", Pattern(120));
    openSplit();
    int other = open((dir / "rec.dat").c_str(), O_RDWR);
    EXPECT_NE(flock(other, LOCK_EX | LOCK_NB), 0);
    // The same program opening the file again does not wait for itself.
    OpenRecordFile(2, "(24)rec.dat");
    CloseRecordFile(2);
    WriteRecord(1, 1);
    CloseRecordFile(1);
    EXPECT_EQ(flock(other, LOCK_EX | LOCK_NB), 0);
    close(other);
}

// While it lives, the process may use no more than `value` of `resource`: file sizes, as
// on a full disk, or address space, as when memory runs out.
class ResourceLimit {
public:
    ResourceLimit(int resource, rlim_t value) : resource(resource) {
        getrlimit(resource, &saved);
        previous = std::signal(SIGXFSZ, SIG_IGN);  // a write past the size limit then just fails
        rlimit limit{value, saved.rlim_max};
        setrlimit(resource, &limit);
    }
    ~ResourceLimit() {
        setrlimit(resource, &saved);
        std::signal(SIGXFSZ, previous);
    }

private:
    int resource;
    rlimit saved;
    void (*previous)(int);
};

// A limit on file sizes below the file's length: the bytes cannot be written, neither into a
// new file nor in place, where the disk takes part of them.
TEST_F(RecordFileTest, ASaveTheDiskDoesNotTakeIs67AndKeepsTheOldFile) {
    for (std::size_t size : {120, 130}) {  // replaced, written in place
        SCOPED_TRACE(size);
        writeFile("rec.dat", Pattern(size));
        auto before = files();
        {
            ResourceLimit full(RLIMIT_FSIZE, 60);
            EXPECT_EQ(ErrorOf([this] { saveAll("(24)rec.dat", "lost"); }), 67);
        }
        ResetRecordFiles();
        EXPECT_EQ(fileBytes("rec.dat"), Pattern(size));
        EXPECT_EQ(files(), before);
        EXPECT_EQ(ErrorOf([this] { openSplit(); }), 0);
        ResetRecordFiles();
    }
}

// Address space for the process as it is now and `more` bytes, except under the address
// sanitizer, which reserves more than any such limit leaves.
std::optional<ResourceLimit> MemoryLimit([[maybe_unused]] rlim_t more) {
#if defined(__SANITIZE_ADDRESS__)
    return std::nullopt;
#else
    long pages = 0;
    std::ifstream("/proc/self/statm") >> pages;
    return std::make_optional<ResourceLimit>(RLIMIT_AS, rlim_t(pages) * sysconf(_SC_PAGESIZE) + more);
#endif
}

// The bytes of `path` from `offset` on.
std::string BytesAt(const fs::path& path, long long offset, std::size_t n) {
    std::string bytes(n, '\0');
    int fd = open(path.c_str(), O_RDONLY);
    ssize_t got = fd >= 0 ? pread(fd, bytes.data(), n, off_t(offset)) : -1;
    if (fd >= 0) close(fd);
    bytes.resize(got > 0 ? std::size_t(got) : 0);
    return bytes;
}

// The record's first byte lies about 4 TiB in: the file grows that long without holding the
// gap in memory or on the disk.
TEST_F(RecordFileTest, ARecordFarBeyondTheEndLeavesAHoleBeforeIt) {
    OpenRecordFile(1, "(2048)rec.dat");
    MapFields(1, {{&head, 4}});
    SetField(head, "far!");
    {
        auto memory = MemoryLimit(1u << 30);
        WriteRecord(1, INT32_MAX);
        CloseRecordFile(1);
    }
    const long long length = 2048LL * INT32_MAX;
    struct stat st;
    ASSERT_EQ(stat((dir / "rec.dat").c_str(), &st), 0);
    EXPECT_EQ(st.st_size, length);
    EXPECT_LE(st.st_blocks, 64);  // 512-byte blocks: the record's own and a few for the file's map
    EXPECT_EQ(BytesAt(dir / "rec.dat", length - 2048, 2048), "far!" + std::string(2044, '\0'));
}

// A tmpfs of its own at `at`, to be filled up; unmounted when the object goes.
class SmallDisk {
public:
    SmallDisk(const fs::path& at, const std::string& options) : at(at) {
        fs::create_directory(at);
        mounted = mount("tmpfs", at.c_str(), "tmpfs", 0, options.c_str()) == 0;
    }
    ~SmallDisk() {
        if (mounted) umount2(at.c_str(), MNT_DETACH);
    }
    bool mounted;

private:
    fs::path at;
};

// Files of one page each until the disk has no page or no inode left.
void FillUp(const fs::path& folder) {
    const std::string page(4096, 'x');
    for (int i = 0;; ++i) {
        int fd = open((folder / ("filler" + std::to_string(i))).c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        if (fd < 0) return;
        bool room = write(fd, page.data(), page.size()) == ssize_t(page.size());
        close(fd);
        if (!room) return;
    }
}

// A full disk has no room for a new file, but the old one's blocks take the same bytes again.
TEST_F(RecordFileTest, OnAFullDiskASaveIsWrittenInPlace) {
    if (geteuid() != 0) GTEST_SKIP() << "mounting a disk to fill needs root";
    struct Case {
        const char* what;
        const char* options;
        std::string file;
        int error;  // and then the file as it was
    };
    const Case cases[] = {
        {"no block left", "size=64k,nr_inodes=100", Pattern(120), 0},
        {"no inode left", "size=1m,nr_inodes=5", Pattern(120), 0},
        {"no block left and nothing to write over", "size=64k,nr_inodes=100", "", 67},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SmallDisk disk(dir / "disk", c.options);
        if (!disk.mounted) GTEST_SKIP() << "cannot mount a tmpfs";
        writeFile("disk/rec.dat", c.file);
        FillUp(dir / "disk");
        auto before = files("disk");
        EXPECT_EQ(ErrorOf([this] { saveAll("(24)disk/rec.dat"); }), c.error);
        ResetRecordFiles();
        EXPECT_EQ(fileBytes("disk/rec.dat"), c.error ? c.file : WithHeads(c.file));
        EXPECT_EQ(files("disk"), before);
    }
}

// getfacl's text for `path`: owner, group, and every entry.
std::string AclOf(const fs::path& path) {
    std::string text;
    if (FILE* out = popen(("getfacl -p '" + path.string() + "' 2>&1").c_str(), "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, out)) text += line;
        pclose(out);
    }
    return text;
}

std::map<std::string, std::string> AttributesOf(const fs::path& path) {
    std::map<std::string, std::string> values;
    char names[4096];
    ssize_t size = listxattr(path.c_str(), names, sizeof names);
    for (ssize_t at = 0; at < size; at += ssize_t(std::strlen(names + at)) + 1) {
        char value[4096];
        ssize_t n = getxattr(path.c_str(), names + at, value, sizeof value);
        values[names + at] = std::string(value, std::size_t(n > 0 ? n : 0));
    }
    return values;
}

// An ACL that lets another player use the file, an extended attribute of the player's, and
// a folder whose default ACL a new file would take on: the saved file has what the old had.
TEST_F(RecordFileTest, ASaveKeepsTheFilesAclAndExtendedAttributes) {
    struct Case {
        const char* what;
        const char* setfacl;
        bool onFolder;
    };
    const Case cases[] = {
        {"an ACL for another user and an attribute on the file", "-m u:nobody:rw", false},
        {"a default ACL on the folder that the file does not have", "-d -m u:nobody:rw", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::path folder = dir / "shared", file = folder / "rec.dat";
        fs::remove_all(folder);
        fs::create_directory(folder);
        fs::permissions(folder, fs::perms(0755));
        writeFile("shared/rec.dat", Pattern(120));
        fs::permissions(file, fs::perms(0644));
        std::string command = std::string("setfacl ") + c.setfacl + " '" + (c.onFolder ? folder : file).string() + "'";
        if (std::system(command.c_str()) != 0) GTEST_SKIP() << "setfacl cannot set an ACL here";
        ASSERT_EQ(setxattr(file.c_str(), "user.origin", "player", 6, 0), 0);
        std::string acl = AclOf(file);
        auto attributes = AttributesOf(file);
        saveAll("(24)shared/rec.dat");
        EXPECT_EQ(fileBytes("shared/rec.dat"), WithHeads(Pattern(120)));
        EXPECT_EQ(AclOf(file), acl);
        EXPECT_EQ(AttributesOf(file), attributes);
        if (!c.onFolder) {
            // The other user may still open it for reading and writing.
            int error = ErrorAsOrdinaryUser(dir, [] { OpenRecordFile(1, "(24)shared/rec.dat"); });
            ResetRecordFiles();
            if (error != -1) {
                EXPECT_EQ(error, 0);
            }
        }
    }
}

// Beside the file, and in the folder a symbolic link leads to, only a new file of ours that a
// killed save left under its exact name is removed; a folder or a stranger's file under that
// name is left alone.
TEST_F(RecordFileTest, ASaveRemovesNothingButItsOwnLeftover) {
    for (const char* folder : {"own", "linked", "other", "taken"}) fs::create_directory(dir / folder);
    writeFile("own/rec.dat", Pattern(120));
    for (const char* name : {"own/.rec.dat.backup", "own/.rec.dat.Xy12ab", "own/.rec.dat.saving"}) writeFile(name, "x");
    writeFile("other/table.dat", Pattern(120));
    for (const char* name : {"other/.table.dat.Xy12ab", "other/.table.dat.saving"}) writeFile(name, "x");
    fs::create_symlink("../other/table.dat", dir / "linked/rec.dat");
    writeFile("taken/rec.dat", Pattern(120));
    fs::create_directory(dir / "taken/.rec.dat.saving");
    writeFile("taken/.rec.dat.saving/kept", "x");

    EXPECT_EQ(ErrorOf([this] { saveAll("(24)own/rec.dat"); }), 0);
    EXPECT_EQ(files("own"), (std::set<std::string>{"rec.dat", ".rec.dat.backup", ".rec.dat.Xy12ab"}));
    EXPECT_EQ(fileBytes("own/rec.dat"), WithHeads(Pattern(120)));

    EXPECT_EQ(ErrorOf([this] { saveAll("(24)linked/rec.dat"); }), 0);
    EXPECT_EQ(files("linked"), std::set<std::string>{"rec.dat"});
    EXPECT_EQ(files("other"), (std::set<std::string>{"table.dat", ".table.dat.Xy12ab", ".table.dat.saving"}));
    EXPECT_TRUE(fs::is_symlink(dir / "linked/rec.dat"));
    EXPECT_EQ(fileBytes("other/table.dat"), WithHeads(Pattern(120)));

    EXPECT_EQ(ErrorOf([this] { saveAll("(24)taken/rec.dat"); }), 0);
    EXPECT_EQ(fileBytes("taken/rec.dat"), WithHeads(Pattern(120)));
    EXPECT_EQ(fileBytes("taken/.rec.dat.saving/kept"), "x");

    // A stranger's regular file under the exact name: another name's hard link, and, where the
    // test may give it away, a file of another owner.
    for (const char* folder : {"linked-file", "owned"}) {
        if (std::string(folder) == "owned" && geteuid() != 0) continue;
        SCOPED_TRACE(folder);
        std::string here = std::string(folder) + "/";
        fs::create_directory(dir / folder);
        writeFile(here + "rec.dat", Pattern(120));
        writeFile(here + "theirs", "theirs");
        if (std::string(folder) == "owned") {
            fs::rename(dir / (here + "theirs"), dir / (here + ".rec.dat.saving"));
            ASSERT_EQ(chown((dir / (here + ".rec.dat.saving")).c_str(), 65534, 65534), 0);
        } else {
            fs::create_hard_link(dir / (here + "theirs"), dir / (here + ".rec.dat.saving"));
        }
        EXPECT_EQ(ErrorOf([this, here] { saveAll("(24)" + here + "rec.dat"); }), 0);
        EXPECT_EQ(fileBytes(here + "rec.dat"), WithHeads(Pattern(120)));
        EXPECT_EQ(fileBytes(here + ".rec.dat.saving"), "theirs");
    }
}

}  // namespace
