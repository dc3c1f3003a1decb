#pragma once
// The name dialog "Input": one text box under a label. Modal. Answers in
// DlgText: the typed text, or "1" for Cancel. `label` replaces the label's
// text when not empty (the printouts ask " Enter Printout Header").
#include <QString>

class QWidget;

void ShowNamInput(QWidget* parent, const QString& label = QString());
