// Codes typed into the ISU grid editor are what the element lookups find next.

#include <memory>

#include <QApplication>
#include <QKeyEvent>

#include <gtest/gtest.h>

#include "model/ElementValues.h"
#include "startform/PointModelGrid.h"
#include "support/TestServices.h"

namespace duv {

namespace {

struct GridIndexFixture : ::testing::Test {
    TestServices t;
    SharedState& s = *t.state;
    std::unique_ptr<ISUGrid> editor;

    void SetUp() override {
        const char* codes[] = {"Sp", "Sp3", "St"};
        for (int i = 0; i < 3; ++i) {
            s.IsuPointModel[static_cast<std::size_t>(i)].Group = "SPIN";
            s.IsuPointModel[static_cast<std::size_t>(i)].Code = codes[i];
        }
        s.IsuModelCount = 3;
        editor = std::make_unique<ISUGrid>(s);
        editor->show();
    }
    int foundRow(const char* code) {
        StationElementPoints(s, "SPIN", code, 0, "LFS");
        return s.LastModelRow;
    }
    // Types into the code cell of model row `row`.
    void typeCode(int row, const QString& text) {
        editor->Grid1->setSelection(row + 1, 1, row + 1, 1);
        for (const QChar ch : text) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(editor->Grid1->focusProxy(), &press);
        }
    }
};

TEST_F(GridIndexFixture, AnEditedCodeIsFoundAtItsRowAndTheOldCodeNoMore) {
    EXPECT_EQ(foundRow("sp3"), 1);
    EXPECT_EQ(foundRow("sp"), 0);

    // Row 0 becomes "Sp3": an earlier row than the one found before.
    typeCode(0, "3");
    ASSERT_EQ(s.IsuPointModel[0].Code, "Sp3");
    EXPECT_EQ(foundRow("SP3"), 0);
    EXPECT_EQ(foundRow("sp"), NoModelRow);

    typeCode(2, "ep");
    EXPECT_EQ(foundRow("step"), 2);
    EXPECT_EQ(foundRow("st"), NoModelRow);
}

}  // namespace

}  // namespace duv
