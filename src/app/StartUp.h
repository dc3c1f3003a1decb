#pragma once
// Start-up: the program's directory becomes the current directory, the
// lines per page and the personal settings are set, then the backdrop and
// the main menu are shown.
class MenuMain;

// Runs the start-up sequence and shows the backdrop and the menu; returns the menu.
MenuMain* StartUp();

// Lines per page from the height of "abc" in 1/1440 inch: 15840 / h - 8,
// rounded to the nearest integer, ties to even.
int PageLinesFromHeight(double heightTwips);
