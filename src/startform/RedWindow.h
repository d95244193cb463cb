#pragma once

class QWidget;

namespace duv {

// The red background of the warning dialogs.


void MakeRedWindow(QWidget& window);

}  // namespace duv
