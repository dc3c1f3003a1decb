#include "app/HelpViewer.h"

#include <QCoreApplication>
#include <QDir>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>
#include "app/Translations.h"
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

QString GuideTitle(Guide g)
{
    return g == Guide::UserGuide ? QCoreApplication::translate("HelpViewer", "How to Use the Program")
                                 : QCoreApplication::translate("HelpViewer", "How to Get Rich and Stay Rich");
}

// The guide's text; empty when the file cannot be read, is larger than a
// guide, or is not a file at all (a FIFO would keep the program waiting for
// a writer, /dev/zero would never end).
QString ReadGuide(const QString& path)
{
    QByteArray bytes;
    if (!ReadSmallFile(path, GuideSizeLimit, bytes))
        return QString();
    return GuideText(bytes);
}

// The folders below the guides' folder that may hold the guides of
// `language`, most particular first: "pt_BR", then "pt". A code that is not
// a plain language name (letters, "_" or "-") names no folder.
QStringList LanguageFolders(const QString& language)
{
    QStringList folders;
    if (language.isEmpty())
        return folders;
    for (const QChar c : language)
        if (!(c.isLetter() && c.unicode() < 128) && c != QLatin1Char('_') && c != QLatin1Char('-'))
            return folders;
    folders << language;
    const qsizetype cut = language.indexOf(QRegularExpression(QStringLiteral("[_-]")));
    if (cut > 0)
        folders << language.left(cut);
    return folders;
}

// The guide in the language in use: <guides>/<language>/<name> when that
// file can be read, else the English guide in the guides' folder itself.
QString ReadGuideInLanguage(const QString& name)
{
    const QDir dir(GuideDirectory());
    for (const QString& folder : LanguageFolders(InstalledLanguage())) {
        const QString html = ReadGuide(dir.filePath(folder + QLatin1Char('/') + name));
        if (!html.isEmpty())
            return html;
    }
    return ReadGuide(dir.filePath(name));
}

// Where the text that follows the markup at `at` (a "<") starts: after the
// tag, whose quoted attribute values may hold ">", or after the comment.
// `name` is set to the tag's name in lower case ("/p" for a closing tag).
qsizetype EndOfMarkup(const QString& html, qsizetype at, QString& name)
{
    const qsizetype n = html.size();
    name.clear();
    if (QStringView(html).mid(at, 4) == QLatin1String("<!--")) {
        const qsizetype end = html.indexOf(QLatin1String("-->"), at + 4);
        return end < 0 ? n : end + 3;
    }
    qsizetype i = at + 1;
    while (i < n && html.at(i).isSpace())
        ++i;
    const qsizetype nameStart = i;
    while (i < n && (html.at(i).isLetterOrNumber() || html.at(i) == QLatin1Char('/')))
        ++i;
    name = html.mid(nameStart, i - nameStart).toLower();
    while (i < n) {
        const QChar c = html.at(i);
        if (c == QLatin1Char('>'))
            return i + 1;
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            const qsizetype close = html.indexOf(c, i + 1);
            if (close < 0)
                return n;
            i = close + 1;
        } else {
            ++i;
        }
    }
    return n;
}

// Where the text after the character or entity at `at` goes on. An entity
// ("&amp;", "&#163;") is at most ten characters up to its ";"; a "&" that
// starts none is a character of its own.
qsizetype EndOfCharacter(const QString& html, qsizetype at)
{
    const qsizetype n = html.size();
    const QChar c = html.at(at);
    if (c == QLatin1Char('&')) {
        for (qsizetype i = at + 1; i < n && i <= at + 10; ++i) {
            if (html.at(i) == QLatin1Char(';'))
                return i + 1;
            if (html.at(i).isSpace())
                break;
        }
    } else if (c.isHighSurrogate() && at + 1 < n && html.at(at + 1).isLowSurrogate()) {
        return at + 2;
    }
    return at + 1;
}

// The blanks at which a line of text may break.
bool IsBreakingBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r')
           || c == QLatin1Char('\f');
}

} // namespace

QString GuideText(const QByteArray& bytes)
{
    return DecodeText(bytes);
}

QString GuideHtml(const QString& html)
{
    const qsizetype n = html.size();
    QString out;
    qsizetype copied = 0; // html up to here is in `out`
    qsizetype run = 0;    // characters of text since the last blank
    QString tag;
    qsizetype i = 0;
    while (i < n) {
        const QChar c = html.at(i);
        if (c == QLatin1Char('<')) {
            i = EndOfMarkup(html, i, tag);
            // A style sheet is the text up to the next tag; a break in it
            // would change a selector or a value.
            if (tag == QLatin1String("style")) {
                const qsizetype next = html.indexOf(QLatin1Char('<'), i);
                i = next < 0 ? n : next;
            }
            continue;
        }
        if (IsBreakingBlank(c)) {
            run = 0;
            ++i;
            continue;
        }
        const qsizetype next = EndOfCharacter(html, i);
        // A mark (an accent, say) belongs to the character before it; only
        // an endless row of marks is broken between them.
        const char32_t code = next == i + 2 ? QChar::surrogateToUcs4(c, html.at(i + 1)) : c.unicode();
        if (run >= GuideRunLimit && (!QChar::isMark(code) || run >= 2 * GuideRunLimit)) {
            if (out.isEmpty())
                out.reserve(n + n / GuideRunLimit + 1);
            out.append(QStringView(html).mid(copied, i - copied));
            out.append(QChar(0x200B));
            copied = i;
            run = 0;
        }
        ++run;
        i = next;
    }
    if (copied == 0)
        return html;
    out.append(QStringView(html).mid(copied));
    return out;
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
    const QString html = ReadGuideInLanguage(name);
    if (html.isEmpty()) {
        ShowMessage(parent, tr("The help file %1 cannot be found or read.").arg(name), tr("Help"), MsgButtons::Ok,
                    MsgIcon::Information);
        return false;
    }
    HelpViewer* v = instance();
    v->showGuide(g, GuideHtml(html));
    v->showMaximized();
    v->raise();
    v->activateWindow();
    v->m_text->setFocus(Qt::OtherFocusReason);
    return true;
}

QString AboutText()
{
    return QStringLiteral("Pelbrook Ver95\n")
           + QCoreApplication::translate("HelpViewer", "Version %1").arg(QStringLiteral("1.48")) + QLatin1Char('\n')
           + QCoreApplication::translate(
               "HelpViewer", "A personal finance planner for savings, retirement, loans, investments and net worth.");
}

void ShowAbout(QWidget* parent)
{
    ShowMessage(parent, AboutText(), QStringLiteral(" Pelbrook Ver95"), MsgButtons::Ok, MsgIcon::Information);
}
