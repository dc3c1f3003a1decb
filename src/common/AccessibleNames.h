#pragma once
// Names for a screen reader. A control that takes the focus is read out by
// its name: buttons and option buttons have their captions, but an entry box
// or a grid has none of its own. When a window is first shown, each entry
// box without a name is named from the label it stands in (a caption box
// around it), else the label nearest to its left on the same line, else just
// above it; a grid from its heading row. A name given in
// the code is kept.
class QWidget;

// Names the boxes and grids of `window` as above.
void NameControlsFromLabels(QWidget* window);

// Does it for every window the program shows (an application-wide event
// filter, installed once at start-up).
void InstallAccessibleNames();
