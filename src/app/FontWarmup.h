#pragma once
// The start-up font thread: the menu's first paint finds the fonts it needs
// ready.
//
// What it bought, as the start-up benchmark measured each part when it came
// (2026-12-20, with the display resetting after every program, which
// RESET=1 still times):
//  - the font configuration read on this thread while the windows are made
//    (7182e1f): the menu usable at 1.25x the bare Qt program's time instead
//    of 1.32x, about 7 ms earlier;
//  - the menu's two fonts measured on it as well (335cfd5): the menu's first
//    paint from about 15 to 11 ms, 0.92x the configuration-only thread
//    (-7 ms by medians, 30 rounds), for about 0.1 MB more resident memory;
//  - the thread kept off the main thread's processor (4b84a52): the main
//    thread had waited some 4 ms for its processor while the application
//    object was made.
// Measured by (it configures and builds build-bench's start-up programs
// itself, and runs them under its own virtual display):
//   python3 bench/startup.py
//   BEFORE=/older/build-bench python3 bench/startup.py   # against an older build, same rounds
#include <QFont>

// Starts the thread (once): it reads the system's font configuration, then
// waits for the fonts to measure. Called before the application object is
// made, the reading goes on while the program connects to the display.
void BeginFontWarmup();

// Hands the menu's caption and banner fonts to the thread (once; starting
// it if need be). They are made by the caller (they follow the layout
// scale) and handed over whole: the thread is the only one to use them.
void WarmUpMenuFonts(QFont caption, QFont banner);

// Ends the thread: fonts not yet taken up are no longer measured, and are
// released. Done after the menu's first paint, and at the latest with the
// application, never while the thread still works with its fonts.
void EndFontWarmup();
