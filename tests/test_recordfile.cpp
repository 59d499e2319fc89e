// The record-file service on small files in a scratch working directory: records by
// number, fields, every runtime error, and saves that replace the file whole or not at all.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/fsuid.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>

#include "services/recordfile.h"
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
    std::set<std::string> files() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir)) names.insert(entry.path().filename().string());
        return names;
    }
    Field head, tail;
};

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

TEST_F(RecordFileTest, ASaveReplacesTheFileKeepingItsTailPermissionsAndLinks) {
    std::string bytes = Pattern(130);
    writeFile("real.dat", bytes);
    fs::permissions(dir / "real.dat", fs::perms(0640));
    fs::create_symlink("real.dat", dir / "rec.dat");
    auto before = files();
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
        writeFile("shared/rec.dat", Pattern(130));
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
        int error = ErrorOf([this] {
            openSplit("(24)shared/rec.dat");
            SetField(head, "saved");
            WriteRecord(1, 2);
            CloseRecordFile(1);
        });
        setfsuid(0);
        EXPECT_EQ(error, 0);
        std::string expected = Pattern(130);
        expected.replace(24, 24, "saved   " + std::string(16, '\0'));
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

TEST_F(RecordFileTest, ASaveTheDiskDoesNotTakeIs67AndKeepsTheOldFile) {
    writeFile("rec.dat", Pattern(120));
    auto before = files();
    openSplit();
    SetField(head, "lost");
    WriteRecord(1, 1);
    {
        ResourceLimit full(RLIMIT_FSIZE, 60);
        EXPECT_EQ(ErrorOf([] { CloseRecordFile(1); }), 67);
    }
    EXPECT_EQ(fileBytes("rec.dat"), Pattern(120));
    EXPECT_EQ(files(), before);
    EXPECT_EQ(ErrorOf([this] { openSplit(); }), 0);
}

TEST_F(RecordFileTest, NoMemoryForARecordFarBeyondTheEndIs7) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer reserves more address space than the limit leaves";
#endif
    OpenRecordFile(1, "(2048)rec.dat");
    {
        long pages = 0;
        std::ifstream("/proc/self/statm") >> pages;
        ResourceLimit memory(RLIMIT_AS, rlim_t(pages) * sysconf(_SC_PAGESIZE) + (1u << 30));
        EXPECT_EQ(ErrorOf([] { WriteRecord(1, INT32_MAX); }), 7);  // about 4 TiB
    }
    CloseRecordFile(1);
    EXPECT_EQ(fs::file_size(dir / "rec.dat"), 0u);
}

}  // namespace
