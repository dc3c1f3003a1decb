// The floor for a start-up that shows the main menu's text: the bare program's
// two windows, the front one holding the menu's title as a plain label and its
// captions drawn as a push button draws its caption (access keys underlined),
// in the same fonts, sizes and places (layout scale 1), without the buttons
// around them. It measures what Qt itself needs to draw that text from
// a cold start; nothing of the program is linked.
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QWidget>
#include "BareWindows.h"
#include "QuitOnPaint.h"

namespace {

QFont Face(QStringList families, QFont::StyleHint hint, double points)
{
    QFont f;
    f.setFamilies(families);
    f.setStyleHint(hint);
    f.setPointSizeF(points * 1.3);
    return f;
}

// A caption alone, drawn as the style draws a push button's caption.
class Caption : public QWidget {
public:
    Caption(const char* text, QWidget* parent) : QWidget(parent), m_text(QString::fromLatin1(text)) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        style()->drawItemText(&p, rect(), Qt::AlignCenter | Qt::TextShowMnemonic, palette(), true, m_text,
                              QPalette::ButtonText);
    }

private:
    QString m_text;
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    BareWindows windows;
    QWidget& front = windows.front;
    front.setFont(Face({"Liberation Sans", "Arial", "DejaVu Sans"}, QFont::SansSerif, 9.75));
    auto* title = new QLabel(QStringLiteral("Pelbrook Ver95"), &front);
    title->setGeometry(72, 27, 804, 72);
    title->setAlignment(Qt::AlignCenter);
    title->setFont(Face({"Liberation Serif", "Times New Roman", "DejaVu Serif"}, QFont::Serif, 24));
    const char* left[] = {"Planning your &Savings", "Planning your &401(k)", "Planning your &Retirement",
                          "Sa&vings Comparisons",   "Amount of &Capital Required", "&Payment on a Loan",
                          "&Mortgages"};
    const char* right[] = {"&Investment Manager", "&Net Worth", "&Find Annual Compound Growth",
                           "How to &Get Rich and Stay Rich", "&How to Use the Program", "&About...",
                           "Persona&lize Settings"};
    const auto caption = [&front](const char* text, int x, int y) {
        (new Caption(text, &front))->setGeometry(x, y, 408, 48);
    };
    for (int i = 0; i < 7; ++i) {
        caption(left[i], 48, 132 + 57 * i);
        caption(right[i], 492, 132 + 57 * i);
    }
    caption("E&xit Pelbrook", 270, 132 + 57 * 7 + 9);
    QuitOnPaint quit(argc, argv);
    front.installEventFilter(&quit);
    front.show();
    return app.exec();
}
