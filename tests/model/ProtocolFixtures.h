#pragma once
// Station content for the merge and protocol tests: content tables filled as
// the stations fill them, written with the content file writer.

#include <gtest/gtest.h>

#include <array>
#include <memory>

#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "model/ProgramContentFile.h"
#include "model/SharedState.h"

namespace duv {

namespace fixtures {

// Empties the content table, the deductions and the integer table.
inline void ClearContent(SharedState& s) {
    for (ContentRecord& r : s.ProgramContent) ClearContentRecord(r);
    s.MiscDeductions.fill(0);
    s.IntegerTable.fill(0);
}

struct Skater {
    const char* name;
    const char* club;
    const char* partner = "";
};

inline void SetEvent(SharedState& s, const QString& competition, const QString& level,
                     const QString& segment, int maxElements, std::initializer_list<Skater> skaters,
                     const QString& dance = {}) {
    s.EventSetup = EventSetupRecord{};
    s.EventSetup.Competition = competition;
    s.EventSetup.EventLevel = level;
    s.EventSetup.EventSegment = segment;
    s.EventSetup.DanceName = dance;
    s.EventSetup.NumJudges = 3;
    s.EventSetup.MaxElements = static_cast<Integer>(maxElements);
    int i = 0;
    for (const Skater& sk : skaters) {
        s.EventSetup.SkaterName[static_cast<std::size_t>(i)] = QString::fromUtf8(sk.name);
        s.EventSetup.SkaterClub[static_cast<std::size_t>(i)] = QString::fromUtf8(sk.club);
        s.EventSetup.PartnerName[static_cast<std::size_t>(i)] = QString::fromUtf8(sk.partner);
        ++i;
    }
    s.EventSetup.NumSkaters = static_cast<Integer>(i);
}

// The station test event of a judge's file: 12 skaters "Skater 01".."Skater 12".
inline void SetTestEvent(SharedState& s, const QString& segment = QStringLiteral("LSP")) {
    SetEvent(s, QStringLiteral("Test Competition"), QStringLiteral("SENIOR"), segment, 7, {});
    s.EventSetup.NumSkaters = 12;
    for (int i = 0; i < 12; ++i) {
        s.EventSetup.SkaterName[static_cast<std::size_t>(i)] = QStringLiteral("Skater %1").arg(i + 1, 2, 10, QLatin1Char('0'));
        s.EventSetup.SkaterClub[static_cast<std::size_t>(i)] = QStringLiteral("Test Club");
    }
}

struct Element {
    const char* code;
    Single base;
    Single grade;
    Single goe;
    bool secondHalf = false;
    bool invalid = false;
    bool sequence = false;
};

inline void SetElement(SharedState& s, int skater, int slot, const Element& e) {
    ContentRecord& r = s.ProgramContent(skater, slot);
    r.Kind = QStringLiteral("JUMP");
    r.Code = QString::fromUtf8(e.code);
    r.Base = e.base;
    r.Grade = e.grade;
    r.GoePoints = e.goe;
    r.Points = e.base + e.goe;
    r.SecondHalf = ToFlag(e.secondHalf);
    r.Invalid = ToFlag(e.invalid);
    r.Sequence = ToFlag(e.sequence);
}

// Component marks M1A..M2C with their weights.
inline void SetComponents(SharedState& s, int skater, std::array<Single, 5> marks,
                          std::array<Single, 5> weights = {1, 1, 1, 1, 1}) {
    static const char* const codes[] = {"M1A", "M1B", "M2A", "M2B", "M2C"};
    for (int c = 0; c < 5; ++c) {
        ContentRecord& r = s.ProgramContent(skater, FirstComponentSlot + c);
        r.Kind = r.Code = QLatin1String(codes[c]);
        r.Base = marks[static_cast<std::size_t>(c)];
        r.Points = weights[static_cast<std::size_t>(c)];
    }
}

// Writes the state's content as a program content file at path.
inline void WriteContentFile(SharedState& s, const QString& path) {
    s.ContentFilePath = path;
    s.ContentFileReady = FlagSet;
    const ContentSaveResult saved = SaveContentFile(s);
    ASSERT_TRUE(saved.ok && saved.written) << saved.errorText.toStdString();
}

inline QByteArray ReadBytes(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

inline bool WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// The lines of a file written with CR LF line ends; fails on a bare LF.
inline QStringList CrLfLines(const QByteArray& bytes) {
    QString text = QString::fromLatin1(bytes);
    EXPECT_TRUE(text.endsWith(QLatin1String("\r\n")));
    text.chop(2);
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    for (const QString& line : lines) EXPECT_FALSE(line.contains(QLatin1Char('\n'))) << line.toStdString();
    return lines;
}

// A protocol of one competition, one "lsp" segment of one judge and one
// skater with one element; the skater's total and the element's number as
// given.
inline QByteArray OneSkaterProtocol(const QByteArray& total = "10.00", const QByteArray& element = "1") {
    return "Competition\tCup\t2005-03-01 14:35:02\r\n"
           "Segment\tlsp\t1\t07\t1\t1\r\n"
           "1\tAnn\tAdams\tClub\t" + total + "\t4.00\t6.00\t0.00\r\n" +
           element + "\t3T\t4.00\t0.00\t0\t4.00\r\n"
           "\t4.00\t4.00\r\n"
           "\t1.00\t1.20\t1.20\r\n\t1.00\t1.20\t1.20\r\n\t1.00\t1.20\t1.20\r\n\t1.00\t1.20\t1.20\r\n"
           "\t1.00\t1.20\t1.20\r\n\t6.00\r\n\t0.00\t0.00\t0.00\t0.00\r\n\t0.00\t0.00\t0.00\r\n";
}

// A temporary folder to write files into, and a fresh state.
class TempFilesTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString write(const QString& name, const QByteArray& bytes) {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(WriteBytes(path, bytes));
        return path;
    }
    QTemporaryDir dir;
    std::unique_ptr<SharedState> s = std::make_unique<SharedState>();
};

}  // namespace fixtures

}  // namespace duv
