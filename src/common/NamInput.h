#pragma once
// The name dialog "Input": one text box under a label. Modal. Returns the
// typed text (possibly empty) for "&OK", nothing for "&Cancel" or Escape.
// `label` replaces the label's text when not empty (the printouts ask
// " Enter Printout Header").
#include <optional>
#include <QString>

class QWidget;

std::optional<QString> ShowNamInput(QWidget* parent, const QString& label = QString());
