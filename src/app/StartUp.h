#pragma once
// Start-up: the program's directory becomes the current directory, the
// lines per page and the personal settings are set, then the backdrop and
// the main menu are shown; the window icon follows the menu's first paint.
class MenuMain;

// Begins reading the system's font configuration on a thread of its own.
// Called before the application object is made, the reading goes on while
// the program connects to the display; StartUp() begins it otherwise. The
// thread is app/FontWarmup's.
void StartFontConfiguration();

// Runs the start-up sequence and shows the backdrop and the menu; returns the menu.
MenuMain* StartUp();
