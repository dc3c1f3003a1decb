#pragma once
// The program's own help viewer: a separate, non-modal window that shows
// one of the two guides shipped beside the program, and the About box.
#include <QString>
#include <QWidget>

class QTextBrowser;

enum class Guide {
    UserGuide,  // how to use the program
    WealthGuide // how to get rich and stay rich
};

// The largest guide file shown: the guides are a few tens of kilobytes, and
// a file many times that size is not one of them. A larger file is refused
// like a missing one.
constexpr qint64 GuideSizeLimit = 256 * 1024;

// A guide's text from its file's bytes: UTF-8, or Latin-1 when the bytes are
// not UTF-8 (every byte is then one character).
QString GuideText(const QByteArray& bytes);

// The characters of text, outside tags, after which the viewer may break a
// run of text that offers no place to break a line (see GuideHtml).
constexpr qsizetype GuideRunLimit = 256;
// The guide's HTML as the viewer is given it: `html` itself, except that a
// run of more than GuideRunLimit characters of text without a blank (one
// endless word, a row of quotation marks or of &nbsp;) gets a zero-width
// space, a place to break the line that shows nothing, after every
// GuideRunLimit characters. Qt lays out such a run in time that grows with
// the square of its length (every line searches the rest of the run for a
// place to break before it cuts the run where the line is full): a run of a
// megabyte takes minutes. A guide's words are far shorter, so a guide is
// shown exactly as written. Tags, comments, entities and style sheets are
// never broken, nor a character from the marks that follow it.
QString GuideHtml(const QString& html);

// The guide's file name, looked up in the program's directory.
QString GuideFileName(Guide g);
// The folder the guides are looked up in: the program's directory, unless a
// test points elsewhere (empty restores it). The guides of a language lie in
// the folder named after it below ("de/Plbuse.html"); the viewer shows those
// of the language in use and the English ones where a language has none.
QString GuideDirectory();
void SetGuideDirectoryOverride(const QString& dir);

class HelpViewer : public QWidget {
    Q_OBJECT
public:
    // The one viewer window, created on first use.
    static HelpViewer* instance();
    // The viewer window if it was opened, else nullptr.
    static HelpViewer* current();
    ~HelpViewer() override;
    // Shows `g` in the viewer, maximised and given the focus, in the language
    // in use when its guide is there, else in English. When the guide
    // cannot be read a message says so and nothing else happens. Returns
    // whether the guide is shown.
    static bool Open(Guide g, QWidget* parent);

    QTextBrowser* browser() const { return m_text; }
    Guide guide() const { return m_guide; }

protected:
    void keyPressEvent(class QKeyEvent* e) override;

private:
    HelpViewer();
    void showGuide(Guide g, const QString& html);

    QTextBrowser* m_text = nullptr;
    Guide m_guide = Guide::UserGuide;
};

// The About box: information icon, OK, title " Pelbrook Ver95".
void ShowAbout(QWidget* parent);
// Its text.
QString AboutText();
