/*
 * Builds the fixed-size "Compulsory Dance" dialog with a bold heading, a combo box of DanceNames
 * and an OK button. The combo box's index signal writes the chosen name into the shared state. The
 * OK button's click accepts the dialog only once some index is chosen. State is written only
 * through danceChosen, so closing the dialog any other way leaves the last choice in place.
 */
#include "stations/SelectDance.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "model/SharedState.h"
#include "platform/TabOrder.h"

namespace duv {

SelectDance::SelectDance(SharedState& state, QWidget* parent) : QDialog(parent), state_(state) {
    setWindowTitle(QStringLiteral("Compulsory Dance"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(300, 150);

    Label1 = new QLabel(QStringLiteral("Select a Compulsory Dance"), this);
    Label1->setGeometry(20, 14, 260, 24);
    Label1->setAlignment(Qt::AlignCenter);
    QFont bold = Label1->font();
    bold.setBold(true);
    Label1->setFont(bold);

    Combo1 = new QComboBox(this);
    Combo1->setGeometry(40, 48, 220, 28);
    Combo1->addItems(DanceNames());
    // With no entry selected at the start, OK does nothing until the user picks a dance. This call
    // comes before the connect below, so it does not reach danceChosen.
    Combo1->setCurrentIndex(-1);

    Command1 = new QPushButton(QStringLiteral("OK"), this);
    Command1->setGeometry(110, 96, 80, 32);
    Command1->setAutoDefault(false);

    connect(Combo1, &QComboBox::currentIndexChanged, this, &SelectDance::danceChosen);
    connect(Command1, &QPushButton::clicked, this, &SelectDance::okClicked);
    TabOrderFollowsLayout(*this);
}

const QStringList& SelectDance::DanceNames() {
    // The list is a function-local static: it is built on the first call and returned by reference
    // to every later caller.
    static const QStringList names{
        "ArgentineTango", "AustrianWaltz",     "Blues",  "ChaChaCongelado", "GoldenWaltz",
        "MidnightBlues",  "PasoDoble",         "Quickstep", "RavensburgerWaltz", "Rhumba",
        "StarlightWaltz", "TangoRomantica",    "WestminsterWaltz", "YankeePolka",
    };
    return names;
}

void SelectDance::danceChosen(int index) {
    // Index -1 (no selection) leaves SelectedDance unchanged.
    if (index < 0) return;
    state_.SelectedDance = Combo1->itemText(index);
}

void SelectDance::okClicked() {
    if (Combo1->currentIndex() < 0) return;
    accept();
}

}  // namespace duv
