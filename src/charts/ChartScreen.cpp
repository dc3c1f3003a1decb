/*
 * Shows one chart at a time in Graph1 and lets the user switch, save, copy and print it. The
 * constructor picks the first chart from SharedState; later the chart buttons set ChartKind and
 * call a Build or Show3D method. Build methods hand points to the control through DrawPoints,
 * while Show3D methods redraw the points it already holds, so they rely on an earlier Build.
 * Printing replays ChartKind to apply the chosen style, and leaving brings the caller or the main
 * menu back.
 */
#include "charts/ChartScreen.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStandardPaths>
#include "charts/ChartControl.h"
#include "charts/ChartPoints.h"
#include "common/GridExport.h"
#include "common/Messages.h"
#include "common/Navigation.h"
#include "common/Printing.h"
#include "common/SharedState.h"

namespace {

// One hook for all chart screens, made on first use. While it is empty, PrintChart prints through
// PrintImage.
ChartPrintHook& PrintHook()
{
    static ChartPrintHook h;
    return h;
}

// The printout is drawn at twice the size of the chart on the screen, so that
// it stays sharp when scaled onto the page.
constexpr int PrintScale = 2;

ChartImageFileHook& ImageFileHook()
{
    static ChartImageFileHook h;
    return h;
}

QString kPngFilter()
{
    return ChartScreen::tr("PNG image (*.png)");
}

QString kSvgFilter()
{
    return ChartScreen::tr("SVG image (*.svg)");
}

QString ChooseImagePath(QWidget* parent, const QString& proposed, const QStringList& filters)
{
    if (ImageFileHook())
        return ImageFileHook()(proposed, filters);
    QFileDialog dlg(parent, ChartScreen::tr("Save Image"));
    dlg.setObjectName(QStringLiteral("ImageFile"));
    dlg.setOption(QFileDialog::DontUseNativeDialog);
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setFileMode(QFileDialog::AnyFile);
    dlg.setNameFilters(filters);
    dlg.setDefaultSuffix(QStringLiteral("png"));
    // The default suffix is added only to a name typed without one, so it has to follow the file
    // type picked.
    QObject::connect(&dlg, &QFileDialog::filterSelected, &dlg, [&dlg](const QString& f) {
        dlg.setDefaultSuffix(f == kSvgFilter() ? QStringLiteral("svg") : QStringLiteral("png"));
    });
    // Tries pictures, then documents, then home; a folder that is reported but does not exist is
    // passed over as well.
    QString docs = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (docs.isEmpty() || !QDir(docs).exists())
        docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (docs.isEmpty() || !QDir(docs).exists())
        docs = QDir::homePath();
    dlg.setDirectory(docs);
    dlg.selectFile(proposed);
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return QString();
    return dlg.selectedFiles().constFirst();
}

} // namespace

void SetChartPrintHook(ChartPrintHook hook)
{
    PrintHook() = std::move(hook);
}

void SetChartImageFileHook(ChartImageFileHook hook)
{
    ImageFileHook() = std::move(hook);
}

// The points are kept in m_given because the year and comparison charts are drawn from them again
// after a 3D view or a printout.
ChartScreen::ChartScreen(QWidget* caller, const ChartPoints& points)
    : Screen(QStringLiteral("Form1"), tr("Charts"), 9480, 6360), m_caller(caller), m_given(points)
{
    Graph1 = new Charts::ChartControl(this);
    Graph1->setObjectName(QStringLiteral("Graph1"));
    Graph1->setGeometry(Ui::TwRect(0, 0, 9480, 5925));

    auto* bar = Ui::MakeLabel(this, QStringLiteral("Label1"), QString(), QRect(0, 5940, 9480, 420), Ui::Grey());
    bar->lower();
    ExitBut = Ui::MakeButton(this, QStringLiteral("ExitBut"), tr("E&xit to Menu"), QRect(150, 6000, 1750, 325));
    Ptr = Ui::MakeButton(this, QStringLiteral("Ptr"), tr("&To Printer"), QRect(2000, 6000, 1750, 325));
    Oned = Ui::MakeButton(this, QStringLiteral("Oned"), tr("&Gain/Loss %"), QRect(3850, 6000, 1750, 325));
    Pie2d = Ui::MakeButton(this, QStringLiteral("Pie2d"), tr("&Value of each fund"), QRect(5700, 6000, 1750, 325));
    // Takes the same place as Pie2d, so only one of the two may be visible: the fund charts use
    // Pie2d, the others Sav2D.
    Sav2D = Ui::MakeButton(this, QStringLiteral("Sav2D"), tr("&2D of Chart shown"), QRect(5700, 6000, 1750, 325));
    ThreeDee = Ui::MakeButton(this, QStringLiteral("ThreeDee"), tr("&3D of Chart shown"), QRect(7550, 6000, 1750, 325));
    Sav2D->hide();
    setExitButton(ExitBut);
    placeAt(60, 345);

    connect(ExitBut, &QPushButton::clicked, this, &ChartScreen::ExitClick);
    connect(Ptr, &QPushButton::clicked, this, &ChartScreen::PrintChart);
    connect(Oned, &QPushButton::clicked, this, [this] {
        ChartKind = ShownChart::FundGain;
        BuildFundGainChart();
    });
    connect(Pie2d, &QPushButton::clicked, this, [this] {
        ChartKind = ShownChart::FundValue;
        BuildFundValueChart();
    });
    connect(ThreeDee, &QPushButton::clicked, this, &ChartScreen::ThreeDeeClick);
    connect(Sav2D, &QPushButton::clicked, this, &ChartScreen::Sav2DClick);

    // The picture of the chart: from the chart's context menu, or Ctrl+S
    // and Ctrl+C anywhere on the screen.
    Graph1->installEventFilter(this);
    auto* save = new QAction(tr("Save Image..."), this);
    save->setShortcut(QKeySequence::Save);
    connect(save, &QAction::triggered, this, &ChartScreen::SaveImageClick);
    auto* copy = new QAction(tr("Copy Image"), this);
    copy->setShortcut(QKeySequence::Copy);
    connect(copy, &QAction::triggered, this, &ChartScreen::CopyImageClick);
    // A shortcut works only once its action belongs to a widget. The context menu makes its own
    // pair of actions.
    addAction(save);
    addAction(copy);

    // The first chart: the one of the source that asked for it.
    const SharedState& s = State();
    switch (ChartForSource(s.ChartSource, s.ScreenMode).family) {
    case ChartFamily::Funds:
        ChartKind = ShownChart::FundGain;
        BuildFundGainChart();
        break;
    case ChartFamily::Compare:
        ChartKind = ShownChart::Compare;
        BuildCompareChart();
        break;
    case ChartFamily::Year:
        ChartKind = ShownChart::Year;
        BuildYearChart();
        break;
    // ChartKind stays None, so a printout has nothing to rebuild.
    case ChartFamily::None:
        break;
    }
}

int ChartScreen::StyleShown() const
{
    // ColourPrint starts at 0, which means black and white, so it counts only after a printout has
    // asked. From then on the answer holds for every chart drawn on this screen.
    return m_printStyleChosen ? ColourPrint : 1;
}

void ChartScreen::BuildYearChart()
{
    // ThreeDee is disabled here only when coming back from the 3D view. It takes the focus before
    // Sav2D, the button just clicked, is disabled below; otherwise Qt would move the focus
    // elsewhere.
    if (!ThreeDee->isEnabled()) {
        ThreeDee->setEnabled(true);
        ThreeDee->setFocus();
    }
    Sav2D->show();
    Oned->hide();
    Pie2d->hide();
    if (Sav2D->isEnabled())
        Sav2D->setEnabled(false);
    DrawPoints(m_given, Charts::Bars2D);
}

// Takes the same steps as BuildYearChart, focus order included; the two charts are told apart by
// the ChartKind the callers set.
void ChartScreen::BuildCompareChart()
{
    if (!ThreeDee->isEnabled()) {
        ThreeDee->setEnabled(true);
        ThreeDee->setFocus();
    }
    Sav2D->show();
    Oned->hide();
    Pie2d->hide();
    if (Sav2D->isEnabled())
        Sav2D->setEnabled(false);
    DrawPoints(m_given, Charts::Bars2D);
}

// Reads the tables afresh at each call, and enables ThreeDee again after Show3DFund has disabled
// it.
void ChartScreen::BuildFundGainChart()
{
    ThreeDee->setEnabled(true);
    DrawPoints(FundGainPoints(State()), Charts::Bars2D);
}

void ChartScreen::BuildFundValueChart()
{
    ThreeDee->setEnabled(true);
    DrawPoints(FundValuePoints(State()), Charts::Pie);
}

void ChartScreen::DrawPoints(const ChartPoints& points, Charts::Kind kind)
{
    // Points and grid lines go in first, because DrawKind ends by drawing.
    Graph1->setPoints(points);
    Graph1->setGridLines(1);
    DrawKind(kind);
}

// Leaves the points alone, which is what lets the 3D views reuse them. The filter is installed
// again at each drawing; Qt keeps a single registration per filter object, so one right-click
// still opens one menu.
void ChartScreen::DrawKind(Charts::Kind kind)
{
    Graph1->setColourStyle(StyleShown());
    Graph1->setKind(kind);
    Graph1->draw();
    // The views inside the chart are made as they are first needed: each
    // one passes its right-clicks to the image menu.
    for (QWidget* w : Graph1->findChildren<QWidget*>())
        w->installEventFilter(this);
}

bool ChartScreen::eventFilter(QObject* obj, QEvent* e)
{
    if (e->type() == QEvent::ContextMenu && obj->isWidgetType()) {
        ShowImageMenu(static_cast<QContextMenuEvent*>(e)->globalPos());
        // Ends the event here, so the view does not handle the right-click as well.
        return true;
    }
    return Screen::eventFilter(obj, e);
}

void ChartScreen::ShowImageMenu(const QPoint& globalPos)
{
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("ChartMenu"));
    QAction* save = menu.addAction(tr("Save Image..."));
    save->setObjectName(QStringLiteral("SaveImage"));
    QAction* copy = menu.addAction(tr("Copy Image"));
    copy->setObjectName(QStringLiteral("CopyImage"));
    // Gives nullptr when the menu is dismissed, which matches neither action.
    QAction* chosen = menu.exec(globalPos);
    if (chosen == save)
        SaveImageClick();
    else if (chosen == copy)
        CopyImageClick();
}

void ChartScreen::SaveImageClick()
{
    const bool svgOffered = Graph1->canRenderSvg();
    QStringList filters{kPngFilter()};
    if (svgOffered)
        filters << kSvgFilter();
    const QString title = Graph1->title().trimmed().isEmpty() ? windowTitle() : Graph1->title();
    QString path = ChooseImagePath(this, FileNameFromCaption(title, QStringLiteral("Chart")) + QStringLiteral(".png"),
                                   filters);
    if (path.isEmpty())
        return;
    // The suffix of the path decides the format, not the file type picked: "a.SVG" is saved as
    // SVG, and "a.jpg" becomes "a.jpg.png".
    const QString suffix = QFileInfo(path).suffix().toLower();
    const bool svg = suffix == QLatin1String("svg");
    // A name ending in .svg can be typed even when that type was not offered.
    if (svg && !svgOffered) {
        ShowMessage(this, tr("Only the 2D charts can be saved as SVG pictures. Save this chart as PNG."), windowTitle(),
                    MsgButtons::Ok, MsgIcon::Information);
        return;
    }
    if (!svg && suffix != QLatin1String("png"))
        path += QStringLiteral(".png");
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QByteArray data;
    // The picture is made in memory first, so a failed rendering never reaches the file. SVG keeps
    // the screen size because it scales without loss; a PNG of an 800 by 500 chart has 1600 by
    // 1000 pixels.
    if (svg) {
        data = Graph1->renderSvg(Graph1->size());
    } else {
        QBuffer buffer(&data);
        buffer.open(QIODevice::WriteOnly);
        Graph1->renderImage(Graph1->size() * PrintScale).save(&buffer, "PNG");
    }
    QString why;
    // With empty data the write is skipped and `why` stays empty, so the message then names only
    // the path.
    const bool ok = !data.isEmpty() && WriteFileSafely(path, data, &why);
    // Restored before the message, which would otherwise appear under the wait cursor.
    QApplication::restoreOverrideCursor();
    if (!ok)
        ShowMessage(this, tr("The picture could not be saved as\n%1\n\n%2").arg(QDir::toNativeSeparators(path), why),
                    tr("Saving Error"), MsgButtons::Ok, MsgIcon::Warning);
}

void ChartScreen::CopyImageClick()
{
    // Copied at screen size, without the PrintScale factor of a saved PNG.
    QApplication::clipboard()->setImage(Graph1->renderImage(Graph1->size()));
}

void ChartScreen::Show3DYear()
{
    Sav2D->show();
    Oned->hide();
    // Sav2D has to be enabled before setFocus, since a disabled widget takes no focus. When a
    // printout redraws the 3D view, the buttons are already set and this is skipped.
    if (!Sav2D->isEnabled()) {
        Sav2D->setEnabled(true);
        ThreeDee->setEnabled(false);
    }
    Sav2D->setFocus();
    DrawKind(Charts::Bars3D);
}

void ChartScreen::Show3DCompare()
{
    Sav2D->show();
    Oned->hide();
    if (!Sav2D->isEnabled())
        Sav2D->setEnabled(true);
    Sav2D->setFocus();
    ThreeDee->setEnabled(false);
    DrawKind(Charts::Bars3D);
}

void ChartScreen::Show3DFund()
{
    ThreeDee->setEnabled(false);
    // Fund3D does not record which fund chart it came from; the title, still that of the points
    // held, tells. For the value chart the focus goes to its own button, as ThreeDee was just
    // disabled.
    if (Graph1->title() == tr("Distribution"))
        Pie2d->setFocus();
    DrawKind(Charts::Bars3D);
}

// Chooses by the source in SharedState, not by ChartKind; a source that is neither the fund book
// nor a comparison gets the year view.
void ChartScreen::ThreeDeeClick()
{
    const SharedState& s = State();
    if (s.ChartSource == ChartOrigin::FundBook) {
        ChartKind = ShownChart::Fund3D;
        Show3DFund();
    } else if (IsCompareSource(s.ChartSource, s.ScreenMode)) {
        ChartKind = ShownChart::Compare3D;
        Show3DCompare();
    } else {
        ChartKind = ShownChart::Year3D;
        Show3DYear();
    }
}

// Needs no fund case: Sav2D starts hidden, and only the year and comparison methods show it.
void ChartScreen::Sav2DClick()
{
    const SharedState& s = State();
    if (IsCompareSource(s.ChartSource, s.ScreenMode)) {
        BuildCompareChart();
        ChartKind = ShownChart::Compare;
    } else {
        BuildYearChart();
        ChartKind = ShownChart::Year;
    }
}

void ChartScreen::RebuildShownChart()
{
    // The 2D cases set their points again, while the 3D cases redraw those in the control.
    // ChartKind itself does not change.
    switch (ChartKind) {
    case ShownChart::FundGain:
        BuildFundGainChart();
        break;
    case ShownChart::FundValue:
        BuildFundValueChart();
        break;
    case ShownChart::Year:
        BuildYearChart();
        break;
    case ShownChart::Fund3D:
        Show3DFund();
        break;
    case ShownChart::Year3D:
        Show3DYear();
        break;
    case ShownChart::Compare:
        BuildCompareChart();
        break;
    case ShownChart::Compare3D:
        Show3DCompare();
        break;
    case ShownChart::None:
        break;
    }
}

void ChartScreen::PrintChart()
{
    // The printout lets events through (the wait cursor, the redraw); an exit
    // that comes due meanwhile must not take the chart away under it.
    const DialogScope printing(this);
    if (!ConfirmPrintout(this))
        return;
    ColourPrint = AskYesNo(this, tr("Print in Color."), tr("Printer")) ? 1 : 0;
    // Must be set before the rebuild, or StyleShown would still answer 1 and a black and white
    // printout would come out in colour.
    m_printStyleChosen = true;
    // Rebuilding applies the style chosen to the chart on the screen too.
    RebuildShownChart();

    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Lets the pending redraw run under the wait cursor, while clicks and keys wait.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    const QImage image = Graph1->renderImage(Graph1->size() * PrintScale);
    const QString name = Graph1->title().trimmed().isEmpty() ? windowTitle() : Graph1->title().trimmed();
    if (PrintHook())
        PrintHook()(image, name);
    else
        PrintImage(this, image, name);
    QApplication::restoreOverrideCursor();
}

void ChartScreen::ExitClick()
{
    // The asking screen was only hidden: it comes back with its entries and
    // results; ChartSource and the tables stay as they are.
    const QPointer<QWidget> caller = m_caller;
    // The caller was copied to a local so that nothing below reads a member after unload(). If the
    // caller has been destroyed meanwhile, the QPointer is null and the main menu comes up.
    unload();
    if (caller)
        caller->show();
    else
        ShowMainMenu();
}

void ChartScreen::Open(QWidget* caller, const ChartPoints& points)
{
    // The constructor already draws the first chart, so the caller stays visible until that is
    // done.
    auto* screen = new ChartScreen(caller, points);
    if (caller)
        caller->hide();
    screen->show();
}
