// Any bytes as a help guide file: read as UTF-8 (or Latin-1 when they are
// not UTF-8) and laid out as the viewer shows them, never a crash; a UTF-8
// file reads as exactly its text, and the viewer's HTML is that text with at
// most one invisible break added for every run of characters it cuts.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <QByteArray>
#include <QGuiApplication>
#include <QTextDocument>
#include "app/HelpViewer.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Kept for the whole run: Qt's font caches live as long as the application.
    static QGuiApplication* app = new QGuiApplication(*argc, *argv);
    (void)app;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString text = GuideText(bytes);
    if (text.size() > bytes.size())
        std::abort();
    QByteArray body = bytes;
    if (body.startsWith("\xEF\xBB\xBF"))
        body.remove(0, 3);
    if (text.toUtf8() != body && text != QString::fromLatin1(bytes))
        std::abort();
    const QString html = GuideHtml(text);
    const QChar zeroWidthSpace(0x200B);
    if (html.size() > text.size() + text.size() / GuideRunLimit)
        std::abort();
    if (QString(html).remove(zeroWidthSpace) != QString(text).remove(zeroWidthSpace))
        std::abort();
    QTextDocument doc;
    doc.setDocumentMargin(14);
    doc.setHtml(html);
    doc.setTextWidth(600);
    (void)doc.size();
    (void)doc.toPlainText();
    return 0;
}
