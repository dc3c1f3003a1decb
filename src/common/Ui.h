#pragma once
// Layout in 1/1440 inch (twips), scaled uniformly for a modern screen, and
// the few control kinds every screen is built from.
#include <QColor>
#include <QFont>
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

namespace Ui {

// Pixels per twip. Forms of 9480 x 6360 twips become 948 x 636 pixels (1.5
// times their size on a 96-dpi screen); fonts grow a little less, because the
// sans-serif fonts here run wider than the narrow ones the layout was made for.
constexpr double PixelsPerTwip = 0.1;
constexpr double FontScale = 1.3;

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
QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, QRect twips,
                  const QColor& bg, bool border = true, double points = 8.25);
QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& caption, QRect twips,
                        double points = 9.75);
QComboBox* MakeCombo(QWidget* parent, const QString& name, QRect twips, double points = 8.25);
QLineEdit* MakeTextBox(QWidget* parent, const QString& name, QRect twips, double points = 8.25);
// Multi-line read-only help text box, cyan, vertical scroll bar, hidden.
QPlainTextEdit* MakeHelpBox(QWidget* parent, const QString& name, QRect twips, double points = 8.25);

// Where a form's twip position (left, top) lies on the screen: the program's
// windows share one stage centred on the primary screen.
QPoint StagePos(int left, int top);

} // namespace Ui

// A top-level window of the program: object name = form name, title =
// caption, fixed size, no minimise, maximise or close box. A close request
// from the window manager does what the form's exit button does.
class Screen : public QWidget {
    Q_OBJECT
public:
    Screen(const QString& formName, const QString& caption, int widthTwips, int heightTwips,
           QWidget* parent = nullptr);
    // Place the window at its form position (twips, on the stage).
    void placeAt(int leftTwips, int topTwips);
    // The button a window-manager close presses; without one the request is refused.
    void setExitButton(QPushButton* b) { m_exit = b; }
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
    bool event(QEvent* e) override;

private:
    QPushButton* m_exit = nullptr;
    bool m_unloading = false;
    int m_dialogs = 0;
    bool m_deleteWanted = false;
    bool m_exitWasBlocked = false;
};
