#pragma once
// The number dialog "Input ": one number under a label chosen by ScreenMode
// (0: the current price per share; 1 or 2: the net worth line to insert a
// blank line at, proposing InsertLine). Modal. Answers in DlgText: the typed
// text, or an empty text for Cancel.
class QWidget;

void ShowInCurVal(QWidget* parent);
