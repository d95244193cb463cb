#include "platform/ModalRunner.h"

#include <QDialog>

int ModalRunner::run(QDialog& dialog) { return dialog.exec(); }
