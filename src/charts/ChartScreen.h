#pragma once
// The chart screen (window "Form1", titled "Charts"): draws the chart of the
// screen that asked for it (ChartSource), switches between the two- and three-dimensional views
// and the two fund charts, prints the chart in colour or in black and white,
// and on exit shows the asking screen again as it was.
#include <functional>
#include <QPointer>
#include "charts/ChartControl.h"
#include "common/Ui.h"

class QImage;
class QPushButton;
class QString;
#include <QStringList>

namespace Charts {
class ChartControl;
}

// Which chart the screen shows; the printout rebuilds the same one.
enum class ShownChart {
    None = 0,
    FundGain = 1,  // gain or loss % per fund
    FundValue = 2, // each fund's share of the current value
    Year = 3,      // the year (or month) chart of a calculator
    Fund3D = 4,
    Year3D = 5,
    Compare = 6, // the comparisons of the savings or compound rate screens
    Compare3D = 7,
};

class ChartScreen : public Screen {
    Q_OBJECT
public:
    // Builds the screen and draws the first chart for ChartSource. `caller`
    // is the screen shown again on exit (the main menu when there is none);
    // `points` are the calculator's chart (the fund charts read the book's tables).
    explicit ChartScreen(QWidget* caller = nullptr, const ChartPoints& points = {});
    // Opens a new chart screen for `caller`, which hides.
    static void Open(QWidget* caller, const ChartPoints& points = {});
    // The screen the chart goes back to (nullptr: the main menu).
    QWidget* caller() const { return m_caller; }

    ShownChart chartKind() const { return ChartKind; }
    int colourPrint() const { return ColourPrint; }
    Charts::ChartControl* graph() const { return Graph1; }

private:
    void BuildYearChart();
    void BuildCompareChart();
    void BuildFundGainChart();
    void BuildFundValueChart();
    void Show3DYear();
    void Show3DCompare();
    void Show3DFund();
    void PrintChart();
    void RebuildShownChart();
    void ExitClick();
    // The picture of the chart shown: saved as PNG (twice the size on the
    // screen) or, for the 2D charts, as SVG; copied to the clipboard.
    void SaveImageClick();
    void CopyImageClick();
    void ShowImageMenu(const QPoint& globalPos);
    bool eventFilter(QObject* obj, QEvent* e) override;
    void ThreeDeeClick();
    void Sav2DClick();
    // New points drawn as `kind` (2D bars or pie), with value grid lines.
    void DrawPoints(const ChartPoints& points, Charts::Kind kind);
    // The points shown drawn again as `kind` in the style shown.
    void DrawKind(Charts::Kind kind);
    // The style the chart shows: colour until a printout chose one.
    int StyleShown() const;

    QPointer<QWidget> m_caller;
    // The chart the calculator gave: its year chart or its comparisons.
    ChartPoints m_given;
    ShownChart ChartKind = ShownChart::None;
    int ColourPrint = 0;
    bool m_printStyleChosen = false;

    Charts::ChartControl* Graph1 = nullptr;
    QPushButton* ExitBut = nullptr;
    QPushButton* Ptr = nullptr;
    QPushButton* Oned = nullptr;
    QPushButton* Pie2d = nullptr;
    QPushButton* Sav2D = nullptr;
    QPushButton* ThreeDee = nullptr;
};

// Tests answer the image file chooser: the hook gets the proposed file name
// and the file types offered, and returns the chosen path ("" for Cancel).
using ChartImageFileHook = std::function<QString(const QString& proposed, const QStringList& filters)>;
void SetChartImageFileHook(ChartImageFileHook hook);

// Where the chart's printout goes instead of the printer while set (tests).
using ChartPrintHook = std::function<void(const QImage& image, const QString& name)>;
void SetChartPrintHook(ChartPrintHook hook);
