/*
 * Tests how new files are named in the program folder and how the drive map turns drive-letter
 * paths into local ones. ProgramFolder gives a stem, stamp and suffix a path that no existing file
 * holds, and SafeFileStem cleans a stem. DriveMap::fromEnvironment reads letters from drives.ini
 * in the program folder and from DUV_DRIVE_ variables, with C: standing for the program folder
 * itself. The last test checks that an ini which is no small plain file maps no letter, yet still
 * yields a map.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "model/FileIO.h"
#include "platform/DriveMap.h"
#include "platform/ProgramFolder.h"
#include "support/NotPlainFiles.h"

namespace duv {

TEST(ProgramFolder, FreshNamesNeverReplaceAnExistingFile) {
    QTemporaryDir dir;
    const ProgramFolder folder(dir.path());
    // Nothing exists yet, so the name is the stem, stamp and suffix joined with nothing between
    // them.
    const QString first = folder.freshFilePath("SENIORLSP", "20050301_100000", ".txt");
    EXPECT_EQ(first, dir.filePath("SENIORLSP20050301_100000.txt"));
    // An empty file is enough to take the name; the next call adds _2, and after that _3.
    QFile(first).open(QIODevice::WriteOnly);
    const QString second = folder.freshFilePath("SENIORLSP", "20050301_100000", ".txt");
    EXPECT_EQ(second, dir.filePath("SENIORLSP20050301_100000_2.txt"));
    QFile(second).open(QIODevice::WriteOnly);
    EXPECT_EQ(folder.freshFilePath("SENIORLSP", "20050301_100000", ".txt"),
              dir.filePath("SENIORLSP20050301_100000_3.txt"));
}

TEST(ProgramFolder, SafeStemsKeepOnlyHarmlessCharacters) {
    EXPECT_EQ(SafeFileStem("SENIOR LSP-1_a"), "SENIOR LSP-1_a");
    // Each '.' and '/' becomes '_', so "../../" gives six underscores.
    EXPECT_EQ(SafeFileStem("../../etc/passwd"), "______etc_passwd");
    // Colon, backslash, '*' and '?' each become '_'.
    EXPECT_EQ(SafeFileStem("c:\\x:y*?"), "c__x_y__");
    // Longer stems are cut to 64 characters.
    EXPECT_EQ(SafeFileStem(QString(100, 'a')).size(), 64);
}

TEST(DriveMap, LettersMapFromIniAndEnvironmentAndUnmappedDrivesResolveToNothing) {
    QTemporaryDir dir;
    {
        QFile ini(QDir(dir.path()).filePath("drives.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        // A ';' comment, an upper-case letter, spaces around '=' and a line without '='; the valid
        // lines must still map.
        ini.write("; judges\nQ=/mnt/judge1\nr = /mnt/judge2\nbad line\n");
    }
    // Set only while the map is built and unset before it is used, so the map must read the
    // variable at that moment; unsetting also keeps S out of other tests.
    qputenv("DUV_DRIVE_S", "/mnt/judge3");
    const DriveMap map = DriveMap::fromEnvironment(ProgramFolder(dir.path()));
    qunsetenv("DUV_DRIVE_S");
    // Letters match in either case, and the backslashes become '/' under the mapped folder.
    EXPECT_EQ(map.resolve("q:\\handshake.txt"), QString("/mnt/judge1/handshake.txt"));
    EXPECT_EQ(map.resolve("R:\\handshake.txt"), QString("/mnt/judge2/handshake.txt"));
    EXPECT_EQ(map.resolve("s:\\handshake.txt"), QString("/mnt/judge3/handshake.txt"));
    // C: maps to the program folder without any line in the ini.
    EXPECT_EQ(map.resolve("c:\\thisevent.evt"), QDir(dir.path()).filePath("thisevent.evt"));
    EXPECT_FALSE(map.resolve("t:\\handshake.txt").has_value());
    // A ".." that would climb out of the mapped folder gives nothing, as do an unmapped letter and
    // a path without a letter.
    EXPECT_FALSE(map.resolve("q:\\..\\secret").has_value());
    EXPECT_FALSE(map.resolve("handshake.txt").has_value());
}

// What stands at drives.ini but is no file of a few lines maps no letter:
// the start neither waits on a pipe nor takes a huge file; C: stays.
TEST(DriveMap, AnIniThatIsNoSmallPlainFileMapsNothing) {
    QTemporaryDir dir;
    const QString ini = QDir(dir.path()).filePath("drives.ini");
    // The line ends in CR LF; the ';' filler makes the file exactly MaxDriveFileBytes in the first
    // case and one byte more in the second.
    const QByteArray line = "Q=/mnt/judge1\r\n";
    struct Case {
        const char* name;
        std::function<bool()> make;
        bool mapped;
    };
    // The cases run in order on one path, so the pipe and folder cases first remove the file the
    // case before left.
    const Case cases[] = {
        {"CR LF lines at the limit", [&] { return WriteFileAtomically(ini, line + QByteArray(MaxDriveFileBytes - line.size(), ';')); }, true},
        {"one byte over the limit", [&] { return WriteFileAtomically(ini, line + QByteArray(MaxDriveFileBytes - line.size() + 1, ';')); }, false},
        {"a named pipe", [&] { return QFile::remove(ini) && MakeNamedPipe(ini); }, false},
        {"a folder", [&] { return QFile::remove(ini) && QDir().mkdir(ini); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.make());
        std::optional<DriveMap> map;
        // The map is built inside EndsWithoutHanging, which must return true, and kept in the
        // optional so it can be checked afterwards.
        EXPECT_TRUE(EndsWithoutHanging([&] { map = DriveMap::fromEnvironment(ProgramFolder(dir.path())); }, ini));
        ASSERT_TRUE(map.has_value());
        EXPECT_EQ(map->resolve("q:\\handshake.txt").has_value(), c.mapped);
        if (c.mapped) {
            EXPECT_EQ(*map->resolve("q:\\handshake.txt"), QString("/mnt/judge1/handshake.txt"));
        }
        // Whatever stands at the ini, C: still maps to the program folder.
        EXPECT_EQ(map->resolve("c:\\thisevent.evt"), QDir(dir.path()).filePath("thisevent.evt"));
    }
}

}  // namespace duv
