#pragma once
// The personal settings file "Personal.plb": currency symbol, printer font
// and user name.

// Reads the settings into CurrSym, PtrFont and UserName. A missing or damaged
// file leaves the values it could not read as they were; an empty symbol
// becomes "$".
void ReadPersonalSettings();
