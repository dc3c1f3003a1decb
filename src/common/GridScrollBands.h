#pragma once
// The grid's scroll bar painted in bands on the main thread.
//
// No figure was recorded for it when it came (58f4712, 2026-12-20, with the
// grid's new rows laid out at once and its lines drawn as fills). Measured
// on 2027-01-04 with the bands turned off in a scratch build, medians of two
// runs against three with them, the closing table's columns summed over the
// seven calculators: the first Calculate of a fresh program 9.34 ms against
// 6.13 ms with the bands, the first of a visit 8.47 against 5.49 ms, a
// repeated click 2.96 against 2.75 ms. The machine was shared and runs of
// one build spread by up to a fifth. Measured by:
//   cmake --preset bench && cmake --build --preset bench && build-bench/bench/bench_calculate
class QWidget;

// From now on `w`, a tall widget that draws every pixel of itself (a scroll
// bar), is painted in bands of a few dozen lines, with the same pixels. The
// raster engine hands each fill of more than about a hundred lines to a pool
// of threads and waits for them; a scroll bar's fills are a few pixels wide
// and hundreds of lines tall, and waking the threads (after the program was
// idle, when the user clicks) takes many times as long as the fills. A band
// is filled on this thread. The painter is a child of `w` named
// "BandedPaint", and ends with it.
void PaintInBands(QWidget* w);
