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

// A guide's text from its file's bytes: UTF-8, or Latin-1 when the bytes are
// not UTF-8 (every byte is then one character).
QString GuideText(const QByteArray& bytes);
// The guide's file name, looked up in the program's directory.
QString GuideFileName(Guide g);
// The folder the guides are looked up in: the program's directory, unless a
// test points elsewhere (empty restores it).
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
    // Shows `g` in the viewer, maximised and given the focus. When the guide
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
