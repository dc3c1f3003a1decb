/*
 * Sends a text report or an image to the default printer through a preview, or to a new PDF file
 * when no printer is found. RunPrintout and PrintImage take the same path: ChooseTarget picks the
 * destination, SystemPrinterFor tells a printer from a PDF, and then either PreviewAndPrint draws
 * inside the dialog or the PDF is drawn directly and AnnouncePdf reports it. Drawing signals
 * failure by throwing, and the two entry points turn that into a message. The variables and hooks
 * below steer these choices and are read without locking, so they must be set before a printout
 * starts. PageLines has to be settled before a report body runs, because page breaks depend on it.
 */
#include "common/Printing.h"

#include <cmath>
#include <memory>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QPrintPreviewDialog>
#include <QScreen>
#include <QWidget>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <QUrl>
#include "common/Currency.h"
#include "common/Messages.h"
#include "common/QtTextPrinter.h"
#include "common/SharedState.h"

namespace {
// Not owned. When set, RunPrintout writes here and skips target, preview and PDF; PrintImage does
// not consult it.
TextPrinter* g_testPrinter = nullptr;
QPrinter* g_testSystemPrinter = nullptr;
bool g_pdfOnly = false;
// The hook lives in a function-local static, so it is constructed on first use whatever the order
// of static initialisation. The reference lets SetPdfViewerHook assign through it.
std::function<void(const QString&)>& ViewerHook()
{
    static std::function<void(const QString&)> hook;
    return hook;
}

// True from MeasurePageLinesOnFirstUse until the next EnsurePageLines; while false, PageLines is
// left alone.
bool g_pageLinesWaiting = false;
std::function<int()>& PageLinesMeasure()
{
    static std::function<int()> measure;
    return measure;
}

// The print preview's own tools (Qt's context): the program's catalogue
// holds them in the program's language.
[[maybe_unused]] const char* const PreviewTexts[] = {
    QT_TRANSLATE_NOOP("QPrintPreviewDialog", "Next page"),
    QT_TRANSLATE_NOOP("QPrintPreviewDialog", "Previous page"),
    QT_TRANSLATE_NOOP("QPrintPreviewDialog", "First page"),
    QT_TRANSLATE_NOOP("QPrintPreviewDialog", "Last page"),
    QT_TRANSLATE_NOOP("QPrintPreviewDialog", "Fit width"),
    QT_TRANSLATE_NOOP("QPrintPreviewDialog", "Fit page"),
    QT_TRANSLATE_NOOP("QPrintPreviewDialog", "Zoom in"),
    QT_TRANSLATE_NOOP("QPrintPreviewDialog", "Zoom out"),
    QT_TRANSLATE_NOOP("QPrintPreviewDialog", "Portrait"),
    QT_TRANSLATE_NOOP("QPrintPreviewDialog", "Landscape"),
    QT_TRANSLATE_NOOP("QPrintPreviewDialog", "Show single page"),
    QT_TRANSLATE_NOOP("QPrintPreviewDialog", "Show facing pages"),
    QT_TRANSLATE_NOOP("QPrintPreviewDialog", "Show overview of all pages"),
    QT_TRANSLATE_NOOP("QPrintPreviewDialog", "Print"),
    QT_TRANSLATE_NOOP("QPrintPreviewDialog", "Page setup"),
    QT_TRANSLATE_NOOP("QPrintPreviewDialog", "Close"),
};

QString PrinterTitle()
{
    return QCoreApplication::translate("Printing", "Printer");
}

void PrintoutFailed(QWidget* parent)
{
    ShowMessage(parent,
                QCoreApplication::translate("Printing", "The printer did not respond. The printout was not completed."),
                PrinterTitle(), MsgButtons::Ok, MsgIcon::Warning);
}

// A file name for a report: its name without characters that file systems
// refuse, and the time, so that printouts never overwrite each other.
QString NewPdfPath(const QString& reportName)
{
    QString base;
    // Characters are replaced one for one: "A/B (1.5)" becomes "A_B (1_5)".
    for (const QChar c : reportName.trimmed())
        base += (c.isLetterOrNumber() || c == QLatin1Char(' ') || c == QLatin1Char('-') || c == QLatin1Char('(')
                 || c == QLatin1Char(')'))
            ? c
            : QLatin1Char('_');
    if (base.isEmpty())
        base = QStringLiteral("Printout");
    // Added after the filter above, so the time is written with dots: a colon would stay in the
    // name, and some file systems refuse it.
    base += QLatin1Char(' ') + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH.mm.ss"));
    const QDir dir(PrintoutFolder());
    QString path = dir.filePath(base + QStringLiteral(".pdf"));
    // The time is only exact to the second; a second printout of the same name within it gets "
    // (2)", the next " (3)".
    for (int k = 2; QFileInfo::exists(path); ++k)
        path = dir.filePath(base + QStringLiteral(" (%1).pdf").arg(k));
    return path;
}

// The default printer, or a new PDF file when there is none.
PrintTarget ChooseTarget(const QString& reportName)
{
    if (!g_pdfOnly && !g_testSystemPrinter) {
        PrintTarget t = SystemPrinterTarget(reportName);
        if (t.printer)
            return t;
    }
    // An empty target stands for the test's printer: with no pdfPath, SystemPrinterFor hands out
    // g_testSystemPrinter.
    if (g_testSystemPrinter && !g_pdfOnly)
        return PrintTarget();
    // PdfTarget needs an existing folder. mkpath also succeeds when the folder is already there.
    if (!QDir().mkpath(PrintoutFolder()))
        throw PrinterError("the printouts folder could not be made");
    return PdfTarget(NewPdfPath(reportName), reportName);
}

// The print preview of a printout: `paint` draws the whole document on the
// printer it is given, once for the preview and once more when the user
// prints. Returns false when the user closed the preview without printing;
// throws PrinterError when drawing failed.
bool PreviewAndPrint(QWidget* parent, QPrinter& printer, const std::function<void(QPrinter&)>& paint)
{
    QPrintPreviewDialog dlg(&printer, parent);
    dlg.setObjectName(QStringLiteral("PrintPreview"));
    dlg.setWindowTitle(QCoreApplication::translate("Printing", "Print Preview"));
    // Large enough to read a page: most of the screen, at most a page's
    // height at a comfortable zoom.
    if (const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
        dlg.resize((screen->availableGeometry().size() * 0.85).boundedTo(QSize(1000, 1150)));
    bool failed = false;
    // Exceptions must not travel through Qt's signal delivery, so a failure is only noted here and
    // thrown again once the dialog has closed. The flag is not reset: one failed drawing fails the
    // whole printout.
    QObject::connect(&dlg, &QPrintPreviewDialog::paintRequested, &dlg, [&](QPrinter* p) {
        try {
            paint(*p);
        } catch (const PrinterError&) {
            failed = true;
        } catch (const CalcError&) {
            failed = true;
        }
    });
    const bool printed = dlg.exec() == QDialog::Accepted;
    if (failed)
        throw PrinterError("the printout could not be drawn");
    return printed;
}

// The printer to preview on, or null when the target is a PDF. The pointer is not handed over: the
// target, or the test, still owns it, so the target must outlive the preview.
QPrinter* SystemPrinterFor(PrintTarget& target)
{
    if (g_testSystemPrinter && target.pdfPath.isEmpty())
        return g_testSystemPrinter;
    return target.pdfPath.isEmpty() ? target.printer.get() : nullptr;
}

void AnnouncePdf(QWidget* parent, const QString& path)
{
    ShowMessage(
        parent,
        QCoreApplication::translate("Printing", "No printer is installed. The printout was saved as a PDF file:\n%1")
            .arg(QDir::toNativeSeparators(path)),
        PrinterTitle(), MsgButtons::Ok, MsgIcon::Information);
    if (ViewerHook()) {
        ViewerHook()(path);
        return;
    }
    // Without a desktop (the offscreen and minimal platforms) there is no
    // viewer to show it in.
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal"))
        return;
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}
} // namespace

int StartupPageLines()
{
    if (g_pdfOnly)
        return 59;
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return 59;
    QPrinter printer(info, QPrinter::HighResolution);
    // The resolution is a divisor below, so zero must be ruled out first.
    if (!printer.isValid() || printer.resolution() <= 0)
        return 59;
    try {
        const QFontMetricsF fm(DefaultPrinterFont(), &printer);
        // The font height is in device pixels and becomes 1/1440 inch: 200 pixels at 1200 dpi are
        // 240, which gives 15840 / 240 - 8 = 58 lines.
        return LinesPerPage(fm.height() * 1440.0 / printer.resolution());
    } catch (const CalcError&) {
        return 59;
    }
}

void MeasurePageLinesOnFirstUse()
{
    g_pageLinesWaiting = true;
    State().PageLines = 59;
}

void EnsurePageLines()
{
    if (!g_pageLinesWaiting)
        return;
    // Cleared before measuring, so a measurement that throws or leads back here is not started a
    // second time.
    g_pageLinesWaiting = false;
    State().PageLines = int16_t(PageLinesMeasure() ? PageLinesMeasure()() : StartupPageLines());
}

// RunPrintout does not ask this itself; the caller does so beforehand.
bool ConfirmPrintout(QWidget* parent)
{
    return AskYesNo(parent, QCoreApplication::translate("Printing", "Continue with Printout."), PrinterTitle());
}

void RunPrintout(QWidget* parent, const QString& reportName, const std::function<void(TextPrinter&)>& body)
{
    EnsurePageLines();
    if (g_testPrinter) {
        try {
            body(*g_testPrinter);
        } catch (const PrinterError&) {
            PrintoutFailed(parent);
        } catch (const CalcError&) {
            PrintoutFailed(parent);
        }
        return;
    }
    QString pdfPath;
    bool ok = false;
    try {
        PrintTarget target = ChooseTarget(reportName);
        // Copied out because the target is moved into the text printer below, while the clean-up
        // and the message after the try block still need the path.
        pdfPath = target.pdfPath;
        // This already runs the body once, and every drawing runs it again, so a body must write
        // the same report each time and have no lasting side effects.
        const int widest = WidestLine(body);
        if (QPrinter* system = SystemPrinterFor(target)) {
            system->setDocName(reportName);
            PreviewAndPrint(parent, *system, [&](QPrinter& p) {
                // Each drawing gets a fresh text printer, so page number and position start over.
                QtTextPrinter printer(p);
                printer.fitColumns(widest);
                body(printer);
            });
            // Printed or closed without printing, the preview ends quietly: no message follows.
            return;
        }
        QtTextPrinter printer(std::move(target));
        printer.fitColumns(widest);
        body(printer);
        ok = true;
    } catch (const PrinterError&) {
    } catch (const CalcError&) {
    }
    // The text printer was local to the try block, so it is already destroyed when the file is
    // removed.
    if (!ok) {
        // An abandoned PDF is not left behind half written.
        if (!pdfPath.isEmpty())
            QFile::remove(pdfPath);
        PrintoutFailed(parent);
        return;
    }
    if (!pdfPath.isEmpty())
        AnnouncePdf(parent, pdfPath);
}

void PrintImage(QWidget* parent, const QImage& image, const QString& name)
{
    QString pdfPath;
    bool ok = false;
    const auto paint = [&image](QPrinter& printer) {
        QPainter painter;
        if (!printer.isValid() || !painter.begin(&printer))
            throw PrinterError("the print job could not be started");
        if (!image.isNull()) {
            const QRectF page(QPointF(0, 0), QSizeF(painter.device()->width(), painter.device()->height()));
            // The largest size that fits with the proportions kept: 600 x 800 on a page of 2400 x
            // 3000 becomes 2250 x 3000, placed 75 from the left edge and at the top.
            QSizeF size = QSizeF(image.size()).scaled(page.size(), Qt::KeepAspectRatio);
            const QRectF where(QPointF((page.width() - size.width()) / 2, 0), size);
            painter.drawImage(where, image);
        }
        if (!painter.end())
            throw PrinterError("the print job could not be finished");
    };
    try {
        PrintTarget target = ChooseTarget(name);
        pdfPath = target.pdfPath;
        QPrinter* system = SystemPrinterFor(target);
        QPrinter& printer = system ? *system : *target.printer;
        // Set before painting begins, because paint takes the page size from the device. A square
        // image leaves the orientation as it is.
        if (!image.isNull() && image.width() > image.height())
            printer.setPageOrientation(QPageLayout::Landscape);
        if (system) {
            system->setDocName(name);
            PreviewAndPrint(parent, *system, paint);
            return;
        }
        paint(printer);
        ok = true;
    } catch (const PrinterError&) {
    }
    if (!ok) {
        if (!pdfPath.isEmpty())
            QFile::remove(pdfPath);
        PrintoutFailed(parent);
        return;
    }
    if (!pdfPath.isEmpty())
        AnnouncePdf(parent, pdfPath);
}

// Only works out the path; ChooseTarget creates the folder when a PDF is needed.
QString PrintoutFolder()
{
    QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (docs.isEmpty())
        docs = QDir::homePath();
    return QDir(docs).filePath(QStringLiteral("Pelbrook Printouts"));
}

// Only the pointer is kept: the printer must outlive the printouts made with it, and null ends the
// redirection.
void SetTestPrinter(TextPrinter* printer)
{
    g_testPrinter = printer;
}

void SetTestSystemPrinter(QPrinter* printer)
{
    g_testSystemPrinter = printer;
}

void SetPdfOnly(bool pdfOnly)
{
    g_pdfOnly = pdfOnly;
}

void SetPdfViewerHook(std::function<void(const QString& path)> hook)
{
    ViewerHook() = std::move(hook);
}

// Asked only while a measurement is waiting, so it has no effect unless MeasurePageLinesOnFirstUse
// was called and EnsurePageLines has not yet run since.
void SetPageLinesMeasure(std::function<int()> measure)
{
    PageLinesMeasure() = std::move(measure);
}
