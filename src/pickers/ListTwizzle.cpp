/*
 * Shows one centred row of five twizzle ribbons under a heading, each picking its code; allCodes
 * reads the same table and skips faceless places.
 */
#include "pickers/ListTwizzle.h"

#include <QPushButton>

namespace duv {

namespace {

const picker::Row kRows[1] = {
    {"SYNCHRONIZED TWIZZLES", {{{"1", "stw1"}, {"2", "stw2"}, {"3", "stw3"}, {"4", "stw4"}, {"F", "stw"}}}},
};

constexpr picker::Frame kFrame{"Twizzles", 6645, 1950, 2340, 2835, picker::NoTitleButtons};

}  // namespace

QStringList ListTwizzle::allCodes() { return picker::CodesOf(kRows, 1); }

ListTwizzle::ListTwizzle(SharedState& s, QWidget* parent) : PickerDialog(s, QStringLiteral("TWIZZLE"), kFrame, parent) {
    int bottom = 0;
    // With one row the returned vector holds one line, which front takes.
    TwizzleButton = ribbonRows(kRows, 1, 60, &bottom).front();
    CancelButton = cancelButton(bottom + 30);
    TabOrderFollowsLayout(*this);
}

}  // namespace duv
