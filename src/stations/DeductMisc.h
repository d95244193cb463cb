#pragma once
// "Deductions": the current skater's miscellaneous deductions. DeductMisc
// serves singles and pairs (time, costume, music, illegal elements, falls);
// DeductMiscDance (stations/DeductMiscDance.h) ice dance, which adds extra
// elements and interruptions and disables music. Every tick and every change
// of the time box is stored at once in MiscDeductions (see
// stations/Deductions.h) and ticks are logged; "ENTER" only closes. The
// dialog has no close box and Escape does nothing.

#include <array>

#include <QDialog>

#include "stations/Deductions.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace duv {

class AppContext;

class DeductionsDialog : public QDialog {
    Q_OBJECT
public:
    // The check boxes by index (2 costume, 3 music, 4..7 illegal elements,
    // 11..18 falls, 21..24 extra elements, 31..36 interruptions); the indexes
    // the form lacks are null.
    std::array<QCheckBox*, DeductionBoxCount> DeductList{};
    QLineEdit* TimeDeduction = nullptr;
    QPushButton* Command3 = nullptr;  // "ENTER"
    QLabel* Heading = nullptr;
    QLabel* TimeLabel = nullptr;      // "Time"
    // The frames of the count boxes (null where the form has none).
    QGroupBox* IllegalFrame = nullptr;
    QGroupBox* FallsFrame = nullptr;
    QGroupBox* ExtraFrame = nullptr;
    QGroupBox* InterruptionsFrame = nullptr;

    const Deductions& deductions() const { return core_; }

public slots:
    // No close box: the dialog closes only through "ENTER".
    void reject() override;

protected:
    DeductionsDialog(AppContext& ctx, DeductionForm form, QWidget* parent);

private:
    void build();
    QGroupBox* addGroup(QVBoxLayout* column, const QString& title, int firstIndex, int boxes, int perRow,
                        const QStringList& help);
    void boxToggled(int index, bool ticked);
    void log(const QStringList& entries);
    void sync();

    AppContext& ctx_;
    Deductions core_;
};

class DeductMisc : public DeductionsDialog {
    Q_OBJECT
public:
    explicit DeductMisc(AppContext& ctx, QWidget* parent = nullptr);
};

// Shows the deductions dialog that fits CurrentSegmentCode ("D..." ice
// dance) modal for CurrentSkater and waits until it has closed.
void RunDeductions(AppContext& ctx, QWidget* parent = nullptr);

// The station's "Deductions": the dialog, then the skater's total into the
// Deduction of the header slot 25. Returns the text for the station's
// deduction box ("-3.00").
QString EnterDeductions(AppContext& ctx, QWidget* parent = nullptr);

}  // namespace duv
