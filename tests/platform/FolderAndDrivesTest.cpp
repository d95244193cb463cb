#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/DriveMap.h"
#include "platform/ProgramFolder.h"

namespace duv {

TEST(ProgramFolder, FreshNamesNeverReplaceAnExistingFile) {
    QTemporaryDir dir;
    const ProgramFolder folder(dir.path());
    const QString first = folder.freshFilePath("SENIORLSP", "20050301_100000", ".txt");
    EXPECT_EQ(first, dir.filePath("SENIORLSP20050301_100000.txt"));
    QFile(first).open(QIODevice::WriteOnly);
    const QString second = folder.freshFilePath("SENIORLSP", "20050301_100000", ".txt");
    EXPECT_EQ(second, dir.filePath("SENIORLSP20050301_100000_2.txt"));
    QFile(second).open(QIODevice::WriteOnly);
    EXPECT_EQ(folder.freshFilePath("SENIORLSP", "20050301_100000", ".txt"),
              dir.filePath("SENIORLSP20050301_100000_3.txt"));
}

TEST(ProgramFolder, SafeStemsKeepOnlyHarmlessCharacters) {
    EXPECT_EQ(SafeFileStem("SENIOR LSP-1_a"), "SENIOR LSP-1_a");
    EXPECT_EQ(SafeFileStem("../../etc/passwd"), "______etc_passwd");
    EXPECT_EQ(SafeFileStem("c:\\x:y*?"), "c__x_y__");
    EXPECT_EQ(SafeFileStem(QString(100, 'a')).size(), 64);
}

TEST(DriveMap, LettersMapFromIniAndEnvironmentAndUnmappedDrivesResolveToNothing) {
    QTemporaryDir dir;
    {
        QFile ini(QDir(dir.path()).filePath("drives.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("; judges\nQ=/mnt/judge1\nr = /mnt/judge2\nbad line\n");
    }
    qputenv("DUV_DRIVE_S", "/mnt/judge3");
    const DriveMap map = DriveMap::fromEnvironment(ProgramFolder(dir.path()));
    qunsetenv("DUV_DRIVE_S");
    EXPECT_EQ(map.resolve("q:\\handshake.txt"), QString("/mnt/judge1/handshake.txt"));
    EXPECT_EQ(map.resolve("R:\\handshake.txt"), QString("/mnt/judge2/handshake.txt"));
    EXPECT_EQ(map.resolve("s:\\handshake.txt"), QString("/mnt/judge3/handshake.txt"));
    EXPECT_EQ(map.resolve("c:\\thisevent.evt"), QDir(dir.path()).filePath("thisevent.evt"));
    EXPECT_FALSE(map.resolve("t:\\handshake.txt").has_value());
    EXPECT_FALSE(map.resolve("q:\\..\\secret").has_value());
    EXPECT_FALSE(map.resolve("handshake.txt").has_value());
}

}  // namespace duv
