/*
 * Shows the help guides in a single reused window and provides the About box. Open reads and
 * decodes the guide first and asks for the viewer only when there is text, so a failed read
 * neither creates the window nor changes the guide on show. An empty text is the failure signal
 * between ReadGuide and Open. g_viewer is set by instance() and cleared by the destructor, so a
 * later call can build a new window.
 */
#include "app/HelpViewer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>
#include "common/Messages.h"
#include "common/Ui.h"
#include "common/ProgramFiles.h"
#include "common/TextFile.h"

namespace {

HelpViewer* g_viewer = nullptr;

QString& DirOverride()
{
    static QString d;
    return d;
}

// A guide is a few hundred kilobytes at most; a larger file is not a guide.
constexpr qint64 MaxGuideSize = 4 * 1024 * 1024;

QString GuideTitle(Guide g)
{
    return g == Guide::UserGuide ? QStringLiteral("How to Use the Program")
                                 : QStringLiteral("How to Get Rich and Stay Rich");
}

// The guide's text, or an empty text when it cannot be read.
QString ReadGuide(const QString& path)
{
    QFile f(path);
    // A file of exactly 4194304 bytes still passes. A missing, oversized or empty file ends as an
    // empty text, which Open reports as unreadable.
    if (!f.open(QIODevice::ReadOnly) || f.size() > MaxGuideSize)
        return QString();
    return GuideText(f.read(MaxGuideSize));
}

} // namespace

QString GuideText(const QByteArray& bytes)
{
    return DecodeText(bytes);
}

QString GuideFileName(Guide g)
{
    return g == Guide::UserGuide ? QStringLiteral("Plbuse.html") : QStringLiteral("plbdata.html");
}

QString GuideDirectory()
{
    return DirOverride().isEmpty() ? ProgramDataFolder() : DirOverride();
}

void SetGuideDirectoryOverride(const QString& dir)
{
    DirOverride() = dir;
}

HelpViewer* HelpViewer::instance()
{
    if (!g_viewer)
        g_viewer = new HelpViewer;
    return g_viewer;
}

HelpViewer* HelpViewer::current()
{
    return g_viewer;
}

HelpViewer::HelpViewer() : QWidget(nullptr, Qt::Window)
{
    setObjectName(QStringLiteral("HelpViewer"));
    // An open guide does not count when Qt decides whether the last window has closed, so it
    // cannot keep the program running by itself.
    setAttribute(Qt::WA_QuitOnClose, false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_text = new QTextBrowser(this);
    m_text->setObjectName(QStringLiteral("HelpText"));
    // Links lead only to places inside the guide; nothing outside is opened.
    m_text->setOpenLinks(false);
    m_text->setOpenExternalLinks(false);
    QFont f = Ui::Font(9.75, false);
    m_text->setFont(f);
    m_text->document()->setDocumentMargin(14);
    connect(m_text, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
        // "#loans" has no scheme and no path and is scrolled to; "other.html#loans" has a path and
        // is ignored.
        if (url.isRelative() && url.path().isEmpty() && url.hasFragment())
            m_text->scrollToAnchor(url.fragment());
    });
    layout->addWidget(m_text);
    resize(Ui::Tw(9480), Ui::Tw(6360));
}

HelpViewer::~HelpViewer()
{
    // Without this, instance() would hand out a pointer to a deleted window.
    if (g_viewer == this)
        g_viewer = nullptr;
}

void HelpViewer::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(e);
}

void HelpViewer::showGuide(Guide g, const QString& html)
{
    m_guide = g;
    setWindowTitle(GuideTitle(g));
    m_text->setHtml(html);
    // The window is reused, so the position reached in the previous guide must not carry over.
    m_text->verticalScrollBar()->setValue(0);
}

bool HelpViewer::Open(Guide g, QWidget* parent)
{
    const QString name = GuideFileName(g);
    const QString html = ReadGuide(QDir(GuideDirectory()).filePath(name));
    if (html.isEmpty()) {
        ShowMessage(parent, QStringLiteral("The help file %1 cannot be found or read.").arg(name),
                    QStringLiteral("Help"), MsgButtons::Ok, MsgIcon::Information);
        return false;
    }
    HelpViewer* v = instance();
    v->showGuide(g, html);
    v->showMaximized();
    v->raise();
    v->activateWindow();
    // Focus goes to the text itself, so the keyboard scrolls the guide at once.
    v->m_text->setFocus(Qt::OtherFocusReason);
    return true;
}

QString AboutText()
{
    return QStringLiteral("Pelbrook Ver95\n"
                          "Version 1.48\n"
                          "A personal finance planner for savings, retirement, loans, investments and net worth.");
}

void ShowAbout(QWidget* parent)
{
    ShowMessage(parent, AboutText(), QStringLiteral(" Pelbrook Ver95"), MsgButtons::Ok, MsgIcon::Information);
}
