#pragma once
// "Order of Finish": the current marks and deductions of every listed skater,
// one line per judge with the judge's total, as Manual Accounting holds them
// (stations/OrderOfFinishCore.h computes the lines). The window is modeless
// and redraws itself from the tables whenever it is activated or its drawing
// area is clicked, so it follows the accountant's entries.

#include <QFont>
#include <QStringList>
#include <QWidget>

class QLabel;
class QScrollArea;

namespace duv {

class AppContext;
struct SharedState;

// The drawing area: the table's lines in a bold fixed-pitch font on a
// background that is cleared before every drawing. It is as tall and wide as
// the table, so the scroll area around it scrolls when the table is larger.
class OrderOfFinishPicture : public QWidget {
    Q_OBJECT
public:
    explicit OrderOfFinishPicture(QWidget* parent = nullptr);

    void setLines(const QStringList& lines);
    const QStringList& lines() const { return lines_; }
    int lineHeight() const;
    QSize sizeHint() const override;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QStringList lines_;
};

class OrderOfFinish : public QWidget {
    Q_OBJECT
public:
    OrderOfFinish(const SharedState& state, QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;                // "Current Marks and Deductions"
    QScrollArea* PictureArea = nullptr;      // scrolls Picture1
    OrderOfFinishPicture* Picture1 = nullptr;

    // Computes the table from the tables as they are now and draws it anew.
    void draw();

protected:
    bool event(QEvent* event) override;

private:
    const SharedState& state_;
};

// Shows the window modeless beside the parent and brings it to the front;
// an open window is reused (and redrawn), not opened twice. Returns it.
OrderOfFinish* ShowOrderOfFinish(AppContext& ctx, QWidget* parent);

}  // namespace duv
