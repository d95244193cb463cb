/*
 * Builds the point model's compulsory-move buttons through MakeCompulsoryMoveButtons, then wires
 * each one to pick the code stored at its index.
 */
#include "pickers/ListUser.h"

#include <QPushButton>

namespace duv {

namespace {
constexpr int kClientWidth = 10725;
constexpr picker::Frame kFrame{"CUSTOM  ELEMENTS", kClientWidth, 4365, 1905, 945,
                               picker::CloseBox | picker::MaximiseBox};
}  // namespace

QStringList ListUser::allCodes(const PointModelModule& pm) { return CompulsoryMoveButtonCodes(pm); }

ListUser::ListUser(SharedState& s, QWidget* parent) : PickerDialog(s, QStringLiteral("CM"), kFrame, parent) {
    int bottom = 0;
    CompulsoryMoveBlock block = MakeCompulsoryMoveButtons(this, state_, 120, kClientWidth, &bottom);
    Command1 = block.buttons;
    moveCodes_ = block.codes;
    for (int i = 0; i < CompulsoryMoveButtonCount; ++i) {
        // The lambda captures the index, not the code, and reads moveCodes_ only when the button
        // is clicked.
        connect(Command1[static_cast<std::size_t>(i)], &QPushButton::clicked, this,
                [this, i] { pick(moveCodes_[static_cast<std::size_t>(i)]); });
    }
    // CANCEL goes 240 twips below the bottom the helper reported.
    CancelButton = cancelButton(bottom + 240);
    TabOrderFollowsLayout(*this);
}

}  // namespace duv
