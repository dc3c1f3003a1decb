#pragma once
// Names for a screen reader. A control that takes the focus is read out by
// its name: buttons and option buttons have their captions, but an entry box
// or a grid has none of its own. When a window is first shown, each entry
// box without a name is named from the label it stands in (a caption box
// around it), else the label nearest to its left on the same line, else just
// above it; a grid from its heading row, and its table's column header is
// given the headings, so that each cell is read with its column's heading.
// A box that shows a worked-out figure (a label in the result colour) is
// named from its caption the same way and read as that caption with the
// figure it shows when read as its value; a reader is told when the figure
// changes. Where the screen has a help box, the entry boxes and grids are
// described by the help's text. A button
// whose caption is only arrows is read as "Previous" or "Next". A name or
// description given in the code is kept. Everything is taken from the texts
// the window shows, so it reads in the language the window is shown in.
#include <functional>
#include <QString>

class QLabel;
class QPlainTextEdit;
class QWidget;

// Names the boxes and grids of `window` as above.
void NameControlsFromLabels(QWidget* window);

// Makes `helpBox` the help of its window, on a screen whose help is not
// behind a help button of the calculators' kind: the window's entry boxes
// and grids are described by it. Without `compose`, by the text the box
// shows, taken again whenever that text changes, so that a box is read with
// the help the box shows when it takes the focus; with it (a box that stays
// empty until the help is asked for), by the text `compose` makes, which is
// what the box shows once opened.
void DescribeByHelpBox(QPlainTextEdit* helpBox, std::function<QString()> compose = nullptr);

// Shows `text` in the result box `box`. A screen reader is told that the
// figure changed (no work is done for it when none is listening).
void SetResultText(QLabel* box, const QString& text);

// Does it for every window the program shows (an application-wide event
// filter, installed once at start-up).
void InstallAccessibleNames();
