#pragma once
// Layout in 1/1440 inch (twips), scaled uniformly for a modern screen, and
// the few control kinds every screen is built from.
#include <QColor>
#include <QFont>
#include <QLabel>
#include <QList>
#include <QPair>
#include <QStringList>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QGroupBox;
class ScreenLabel;

namespace Ui {

// Pixels per twip. Windows of 9480 x 6360 twips become 948 x 636 pixels (1.5
// times their twip size on a 96-dpi screen); fonts grow a little less, because
// the sans-serif fonts here run wider than the narrow fonts the twip
// positions leave room for.
constexpr double PixelsPerTwip = 0.1;
constexpr double FontScale = 1.3;

// The whole layout, fonts included, is drawn at this scale: 1 where the
// stage fits the screen, less on a screen too small for it.
double LayoutScale();
void SetLayoutScale(double scale);
// The scale at which the stage (every window of the program, with its title
// bar) fits an available screen area: at most 1.
double ScaleToFit(const QSize& available);
// Sets the layout scale for the primary screen's available area. Run once
// before the first window is made.
void FitLayoutToScreen();

int Tw(int twips);
QRect TwRect(int left, int top, int width, int height);

// Bold sans-serif in the given point size (scaled).
QFont Font(double points, bool bold = true);
// Red bold serif for banners.
QFont SerifFont(double points, bool bold = true);

QColor Blue();
QColor Cyan();
QColor Yellow();
QColor Green();
QColor Grey();

// A background colour on any widget.
void SetBackground(QWidget* w, const QColor& c);

// Controls placed at twip positions inside `parent`.
QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, QRect twips, const QColor& bg,
                  bool border = true, double points = 8.25);
QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& caption, QRect twips,
                        double points = 9.75);
QComboBox* MakeCombo(QWidget* parent, const QString& name, QRect twips, double points = 8.25);
QLineEdit* MakeTextBox(QWidget* parent, const QString& name, QRect twips, double points = 8.25);
// Multi-line read-only help text box, cyan, vertical scroll bar, hidden.
QPlainTextEdit* MakeHelpBox(QWidget* parent, const QString& name, QRect twips, double points = 8.25);

// A caption as a button or a label with a buddy draws it: the "&" that
// marks its access key gone, "&&" a plain "&".
QString WithoutAccessKeys(const QString& caption);

// The lines a caption is shown in. A caption's run of three or more blanks
// between words marks a line break: the captions pad their first line with
// blanks to the width of a narrow fixed-width label. Each such run becomes a
// line break, and the blanks at both ends go. A caption without such a run
// is one line.
QStringList CaptionLines(const QString& text);

// A help text whose lines speak of the entry fields beside it: line n
// (counting from 1) of `box` is kept level with `field`, whatever the font's
// line height, by giving the empty lines above it the height that takes it
// there. The text itself is not changed. Done again whenever the box's text
// is set, for as long as the box lives.
void KeepLinesFacingFields(QPlainTextEdit* box, const QList<QPair<int, QWidget*>>& facing);

// One font for a column of caption labels, so that they all read alike: the
// largest, up to their own, in which each caption's lines (or words, for one
// without breaks of its own) fit its label's width, and with WidthAndHeight
// its text the label's height too (above a box standing in it). At most
// scales that is their own font; where the rounding of the font's size makes
// the text run a little larger than the layout, all of them take the
// smaller font, rather than some drawn smaller than others.
enum class CaptionFit { Width, WidthAndHeight };
void FitCaptionFont(const QList<ScreenLabel*>& labels, CaptionFit fit);

// Where a window's twip position (left, top) lies on the screen: the program's
// windows share one stage centred on the primary screen.
QPoint StagePos(int left, int top);

} // namespace Ui

// The label every screen uses. text() is the caption exactly as given; only
// the painting differs from a plain label: a word-wrapped caption whose
// blank runs mark its line breaks (Ui::CaptionLines) is shown in those lines,
// centred, when they fit its height; a framed label keeps its text clear of
// the frame; and a text too big for the box is drawn in a smaller font until
// it fits whole, so no digit or word is ever cut off.
class ScreenLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

    // What the label shows: the text with its line breaks, the font and the
    // flags it is drawn with, and the rectangle it is drawn in.
    struct Shown {
        QString text;
        QFont font;
        int flags = 0;
        QRect rect;
    };
    Shown shown() const;

    // The height the text takes, laid out as the label lays it out, in its
    // own font, across the label's width; and the room the frame and the
    // margins take around it. A label of their sum shows its text whole
    // (a box standing inside it takes room of its own).
    int textHeightNeeded() const;
    int heightAroundText() const;
    // The largest point size, up to the label's own, at which each line of
    // its caption (each word, for a caption without breaks of its own) fits
    // the label's width, and with `height` the whole text its height too.
    double pointSizeToFit(bool height) const;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    // Where the text goes: the contents less the margins and the room kept
    // clear of the frame.
    QRect textRect() const;
    // The part of it the text is shown in: above a box standing in the label.
    QRect shownRect() const;
    // The text and flags it is drawn with in `r`, in `font`.
    Shown laidOut(const QRect& r, const QFont& font) const;
};

// A top-level window of the program: object name = the screen's name, title =
// caption, fixed size, no minimise, maximise or close box. A close request
// from the window manager does what the screen's exit button does.
class Screen : public QWidget {
    Q_OBJECT
public:
    Screen(const QString& formName, const QString& caption, int widthTwips, int heightTwips, QWidget* parent = nullptr);
    // Places the window at its position on the stage (twips).
    void placeAt(int leftTwips, int topTwips);
    // The button a window-manager close and the Escape key press; without one
    // the request is refused.
    void setExitButton(QPushButton* b) { m_exit = b; }
    // Whether Escape presses the exit button (it does unless turned off).
    void setEscapeLeaves(bool on);
    // Escape was typed on the screen: presses the exit button when it is
    // shown and enabled. Returns whether it was pressed.
    bool pressExitForEscape();
    // Close the window for good (the exit handlers call this).
    void unload();

    // True while one of this screen's message boxes or dialogs runs.
    bool dialogOpen() const { return m_dialogs > 0; }

    // Held for as long as a message box or dialog of `w`'s screen runs. In
    // that time the screen is never deleted (a deferred delete waits until
    // the last one has returned, so the code that opened it returns to a
    // live screen) and its exit button does nothing: an exit pressed before
    // the dialog opened cannot run inside the dialog's loop.
    class DialogScope {
    public:
        explicit DialogScope(QWidget* w);
        ~DialogScope();
        DialogScope(const DialogScope&) = delete;
        DialogScope& operator=(const DialogScope&) = delete;

    private:
        QPointer<Screen> m_screen;
    };

protected:
    void closeEvent(QCloseEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool event(QEvent* e) override;

private:
    // Blocks the buttons' signals that must not act now (see the .cpp).
    void guardButtons();

    QPushButton* m_exit = nullptr;
    bool m_escapeLeaves = true;
    bool m_unloading = false;
    int m_dialogs = 0;
    bool m_deleteWanted = false;
    bool m_hidden = false;
};
