#include "platform/ModalRunner.h"

#include <QDialog>

namespace duv {

int ModalRunner::run(QDialog& dialog) { return dialog.exec(); }

}  // namespace duv
