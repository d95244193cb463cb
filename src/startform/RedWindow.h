#pragma once
// The red background of the warning dialogs.

class QWidget;

void MakeRedWindow(QWidget& window);
