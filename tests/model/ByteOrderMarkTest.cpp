// A UTF-8 byte-order mark at the start of a text file is no part of its first
// line: the point-model type, the event models and the protocol's first
// competition read as without it.

#include <gtest/gtest.h>

#include <memory>

#include <QTemporaryDir>

#include "ProtocolFixtures.h"
#include "model/ModelFiles.h"
#include "model/ProtocolReader.h"

namespace duv {

using namespace fixtures;

namespace {

const QByteArray Bom = "\xEF\xBB\xBF";

using ByteOrderMarkTest = TempFilesTest;

TEST_F(ByteOrderMarkTest, APointModelKeepsItsType) {
    for (const QByteArray& type : {QByteArray("ISU"), QByteArray("DUV")}) {
        const QByteArray body = type == "ISU" ? "\r\nJUMP\t3A\t3\t2\t1\t8.5\t-1\t-2\t-3\r\n"
                                              : "\r\nJUMP\t3A\t8.5\t3\t2\t1\t0\t-1\t-2\t-3\r\n";
        QString read;
        const auto r = LoadPointModel(*s, s->IsuPointModel, write("model.txt", Bom + type + body), &read);
        ASSERT_TRUE(r.ok) << r.failureText.toStdString();
        EXPECT_EQ(read, QString::fromLatin1(type));
        EXPECT_EQ(s->IsuPointModel[0].Code, "3A");
        EXPECT_FLOAT_EQ(s->IsuPointModel[0].Base, 8.5f) << type.constData();
        EXPECT_FLOAT_EQ(s->IsuPointModel[0].GoePlus3, 3.0f) << type.constData();
    }
}

TEST_F(ByteOrderMarkTest, EventModelsReadTheSame) {
    const QByteArray file = "header\r\nLEVEL\tSENIOR\r\nSENIOR\tLSP\t170\t85\t7\r\n";
    ASSERT_TRUE(LoadEventModels(*s, write("events.txt", Bom + file)).ok);
    EXPECT_EQ(s->LevelCount, 1);
    EXPECT_EQ(s->LevelList[0], "SENIOR");
    EXPECT_EQ(s->LoadedRowCount, 2);
    EXPECT_EQ(s->EventModels[1].MaxTime, 170);

    // A file of the header line alone, with the mark, holds no rows.
    ASSERT_TRUE(LoadEventModels(*s, write("header.txt", Bom + "header")).ok);
    EXPECT_EQ(s->LoadedRowCount, 0);
}

TEST_F(ByteOrderMarkTest, AProtocolKeepsItsFirstCompetitionAndSegment) {
    const QByteArray file = OneSkaterProtocol();
    const ProtocolReadResult r = LoadProtocolFile(*s, write("protocol.txt", Bom + file));
    ASSERT_TRUE(r.ok) << r.messages.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(s->CompetitionList, QStringList{QStringLiteral("Cup")});
    EXPECT_EQ(s->SegmentRecord.Competition, "Cup");
    EXPECT_EQ(s->SegmentRecord.NumSkaters, 1);
    EXPECT_EQ(s->SegmentRecord.Skaters[0].Name, "Ann Adams");
    EXPECT_TRUE(ReadsAsProtocol(Bom + file));

    // The mark counts only at the very start: before a later line it is text.
    const ProtocolReadResult later = LoadProtocolFile(*s, write("later.txt", "\r\n" + Bom + file));
    EXPECT_FALSE(later.ok);
    EXPECT_TRUE(s->CompetitionList.isEmpty());
}

}  // namespace

}  // namespace duv
