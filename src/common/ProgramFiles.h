#pragma once
// Where the program finds the files it ships with. In the build folder the
// help guides and the sample files lie beside the program; an installed
// program (bin/pelbrook) finds them in share/pelbrook of the same prefix,
// and cannot write beside itself.
#include <QString>

// The folder of the running program.
QString ProgramFolder();
// The folder of the help guides and sample files.
QString ProgramDataFolder();
// True when the program runs from an installed prefix (its files are in
// share/pelbrook rather than beside it).
bool RunsInstalled();

// Tests stand a folder of their own in for the program's folder; empty
// restores the real one.
void SetProgramDirOverride(const QString& dir);
