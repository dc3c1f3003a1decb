#pragma once
// Texts shared by every help view.
#include <QString>

// " ... End" tail of every help text: `blanks` blanks, then "End".
QString HelpEnd(int blanks = 50);
