/*
 * Imports records or fund prices from a CSV file into the book and exports the records as CSV. An
 * import command takes a path from the file dialog, reads the bytes under a size limit and builds
 * a CsvMapping on them, which guesses the settings, splits the bytes into a table and shows both
 * for correction. Its Preview builds a list of changes and asks for confirmation; after that the
 * command applies the list the dialog still holds. m_settings is the state the boxes, the sample
 * grid and the previews share, and m_showing keeps the boxes' signals quiet while they are being
 * filled from it.
 */
#include "funds/CsvImportDialog.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include "common/DocumentGuard.h"
#include "common/FileDialogs.h"
#include "common/Grid.h"
#include "common/Messages.h"
#include "common/SafeSave.h"
#include "common/SharedState.h"
#include "common/TextFile.h"
#include "common/Ui.h"

using namespace Import;

namespace {

// The titles are functions and not constants so that tr() runs at each call, once a translator can
// be in place. They use CsvMapping's translation context although they are free functions.
QString RecordsTitle()
{
    return CsvMapping::tr("Import Records from CSV");
}
QString PricesTitle()
{
    return CsvMapping::tr("Import Prices from CSV");
}
QString ExportTitle()
{
    return CsvMapping::tr("Export Records as CSV");
}

// A field's name as the dialog shows it ("Date", "Fund", ...).
QString FieldWord(Field f)
{
    // Indexed by the Field value, so the entries must keep the order of the enum, and a new field
    // needs an entry here and in the captions of build(). QT_TRANSLATE_NOOP marks the texts for
    // the translation tools; the lookup itself happens in tr() below.
    static const char* const words[FieldCount] = {
        QT_TRANSLATE_NOOP("CsvMapping", "Date"),  QT_TRANSLATE_NOOP("CsvMapping", "Fund"),
        QT_TRANSLATE_NOOP("CsvMapping", "Type"),  QT_TRANSLATE_NOOP("CsvMapping", "Shares"),
        QT_TRANSLATE_NOOP("CsvMapping", "Price"), QT_TRANSLATE_NOOP("CsvMapping", "Commission"),
        QT_TRANSLATE_NOOP("CsvMapping", "Amount")};
    return CsvMapping::tr(words[f]);
}

// Rows of the file the mapping dialog shows.
constexpr int SampleRows = 10;
// Characters of a cell it shows.
constexpr int SampleChars = 32;
// The rows the header row may be chosen among.
constexpr int HeaderRowsOffered = 20;

// CustomizeWindowHint drops the window manager's default decorations and the title hint gives back
// the title bar alone, so these dialogs are left through their own buttons or the keyboard.
Qt::WindowFlags DialogFlags()
{
    return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
}

// A caption beside the box it names; its access key goes to the box.
QLabel* FieldLabel(QWidget* parent, const QString& name, const QString& caption, QRect twips, QWidget* buddy)
{
    // The buddy must already exist and have its final geometry, which is why callers create the
    // box first and its caption after it.
    auto* l = new QLabel(caption, parent);
    l->setObjectName(name);
    l->setGeometry(Ui::TwRect(twips.x(), twips.y(), twips.width(), twips.height()));
    l->setFont(Ui::Font(8.25));
    l->setFrameStyle(QFrame::Box | QFrame::Plain);
    l->setIndent(Ui::Tw(45));
    Ui::SetBackground(l, Ui::Cyan());
    l->setBuddy(buddy);
    // A caption longer than its place (in another language) takes the room
    // it needs from the left of its box, which keeps its right edge.
    const int need = l->fontMetrics().boundingRect(QRect(), int(l->alignment()), caption).width() + 2 * l->frameWidth();
    // Only a box lying to the right of its caption gives up room. With a caption 72 pixels wide
    // that needs 90, more is 18: the caption grows to 90 and the box starts 18 pixels further
    // right, 18 narrower. If the caption fits, nothing moves.
    if (const int more = need - l->width(); more > 0 && buddy && buddy->geometry().left() > l->geometry().right()) {
        l->resize(need, l->height());
        buddy->setGeometry(buddy->geometry().adjusted(more, 0, 0, 0));
    }
    return l;
}

// Colours the active and inactive groups and leaves the disabled one as it was, so a disabled box
// does not look like one that can be used. The text is set to black with the background so that a
// dark system theme cannot leave light text on yellow.
void Yellow(QWidget* w)
{
    QPalette p = w->palette();
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(g, QPalette::Base, Ui::Yellow());
        p.setColor(g, QPalette::Button, Ui::Yellow());
        p.setColor(g, QPalette::Text, Qt::black);
        p.setColor(g, QPalette::ButtonText, Qt::black);
    }
    w->setPalette(p);
}

// The items go in before any caller connects a slot: filling an empty combo box moves its index
// from -1 to 0 and emits currentIndexChanged.
QComboBox* Choice(QWidget* parent, const QString& name, QRect twips, const QStringList& items)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    c->setGeometry(Ui::TwRect(twips.x(), twips.y(), twips.width(), twips.height()));
    c->setFont(Ui::Font(8.25));
    c->addItems(items);
    Yellow(c);
    return c;
}

QPushButton* CyanButton(QWidget* parent, const QString& name, const QString& caption, QRect twips)
{
    QPushButton* b = Ui::MakeButton(parent, name, caption, twips);
    QPalette p = b->palette();
    p.setColor(QPalette::Button, Ui::Cyan());
    p.setColor(QPalette::ButtonText, Qt::black);
    b->setPalette(p);
    return b;
}

// The grey strip behind a dialog's buttons.
void ButtonStrip(QWidget* parent, QRect twips)
{
    // EditTypeWords finds the strip again by the name "Label1" when it widens its window, so the
    // name has to stay the same in both places.
    QLabel* strip = Ui::MakeLabel(parent, QStringLiteral("Label1"), QString(), twips, Ui::Grey());
    // Puts the strip at the bottom of the stacking order, so that it cannot cover the buttons that
    // share its area.
    strip->lower();
}

// The position in this list is the index in the Delimiter box: build() must name the items in the
// same order (comma, semicolon, tab), because showSettings() and dialectChanged() convert between
// character and index through it.
const QVector<QChar>& Delimiters()
{
    static const QVector<QChar> d{QLatin1Char(','), QLatin1Char(';'), QLatin1Char('\t')};
    return d;
}

// The Encoding box is filled from this list, so the two cannot drift apart; its index is turned
// back into an encoding by the same position.
const QVector<Csv::Encoding>& Encodings()
{
    static const QVector<Csv::Encoding> e{Csv::Encoding::Utf8, Csv::Encoding::Latin1, Csv::Encoding::Utf16LE,
                                          Csv::Encoding::Utf16BE};
    return e;
}

// simplified() trims the cell and turns line breaks and runs of blanks into single spaces, so a
// quoted cell of several lines still shows on one. The length is tested after that: 40 characters
// become the first 29 and three dots, 32 in all, while a cell of exactly 32 stays whole.
QString CutCell(QStringView cell)
{
    QString t = cell.toString().simplified();
    if (t.size() > SampleChars)
        t = t.left(SampleChars - 3) + QStringLiteral("...");
    return t;
}

// The file's bytes, or a message saying why there are none.
bool ReadCsvFile(QWidget* parent, const QString& path, const QString& title, QByteArray& bytes)
{
    // The size is checked before the file is read, so an oversized file gets its own message and
    // is not loaded first. A file of exactly MaxFileBytes passes this test.
    const QFileInfo info(path);
    const QString name = info.fileName();
    if (info.isFile() && info.size() > Csv::MaxFileBytes) {
        ShowMessage(parent,
                    CsvMapping::tr("%1 is larger than %2 MB: too large for a list of records or prices.")
                        .arg(name)
                        .arg(Csv::MaxFileBytes / (1024 * 1024)),
                    title);
        return false;
    }
    // A missing file or a folder ends here too, since isFile() is false for both. The limit is
    // handed on to the read as well, because the file may have grown since its size was taken.
    if (!info.isFile() || !ReadSmallFile(path, Csv::MaxFileBytes, bytes)) {
        ShowMessage(parent, CsvMapping::tr("%1 cannot be read.").arg(name), title);
        return false;
    }
    return true;
}

QString MappingHelp()
{
    return CsvMapping::tr(
        "The table shows the first rows of the file as they are read with the choices above it. If the cells do not "
        "look right, choose the file's delimiter, quote, decimal mark or encoding; choose the header row that holds "
        "the "
        "column names (None when the first row already holds data). Rows above the header row are not read.\n\n"
        "For each field choose the column that holds it; the heading of a column shows the field it is read as. Date, "
        "Fund and either Type or Shares are needed: without a Type column, shares above 0 are purchases and shares "
        "below 0 sales. Purchases, sales, dividend shares and unit fees read Price, Shares and Commission; a cash "
        "dividend reads Amount, and so does a fee without a Commission. Dates are read year first (1996-01-15) or in "
        "the date order chosen.\n\n"
        "Transaction Words lists the words of the Type column that stand for each kind of record.\n\n"
        "Preview shows the records the import adds, the funds it creates and every line it skips, with the reason, "
        "before anything in the book changes.");
}

QString PricesHelp()
{
    return CsvMapping::tr(
        "The table shows the first rows of the file as they are read with the choices above it. If the cells do not "
        "look right, choose the file's delimiter, quote, decimal mark or encoding, and the header row that holds the "
        "column names (None when the first row already holds data).\n\n"
        "Choose the column of the fund names and the column of the prices. A name must be written as the fund is "
        "named in the book (letter case included; blanks do not matter): a name that matches no fund is listed in the "
        "preview, never taken for another fund.\n\n"
        "Preview shows the price each fund gets before any price changes.");
}

} // namespace

// ------------------------------------------------------------------ words

namespace {

// Lets the user edit the word lists. It works on the boxes and a local copy, and words is assigned
// only after OK has been accepted; Cancel and a refused list leave it untouched.
bool EditTypeWords(QWidget* parent, TypeWords& words)
{
    const Screen::DialogScope scope(parent);
    QDialog dlg(parent, DialogFlags());
    dlg.setObjectName(QStringLiteral("TypeWords"));
    dlg.setWindowTitle(CsvMapping::tr("Transaction Words"));
    dlg.setFixedSize(Ui::Tw(5400), Ui::Tw(3660));
    dlg.setFont(Ui::Font(9.75));
    Ui::SetBackground(&dlg, Ui::Blue());
    // Captions, boxes, Codes and TypeWords::words are parallel: index i means the same kind of
    // record in each of them. Changing the order of one means changing it in the others.
    const char* const captions[] = {
        QT_TRANSLATE_NOOP("CsvMapping", "&Bought:"),      QT_TRANSLATE_NOOP("CsvMapping", "&Sold:"),
        QT_TRANSLATE_NOOP("CsvMapping", "&Div. Shares:"), QT_TRANSLATE_NOOP("CsvMapping", "Cash Di&v.:"),
        QT_TRANSLATE_NOOP("CsvMapping", "&Fee Cash:"),    QT_TRANSLATE_NOOP("CsvMapping", "&Unit Fee:")};
    QLineEdit* boxes[6];
    for (int i = 0; i < 6; ++i) {
        const int y = 120 + i * 420;
        boxes[i] = Ui::MakeTextBox(&dlg, QStringLiteral("Words%1").arg(QLatin1Char(Codes[size_t(i)])),
                                   QRect(1800, y, 3480, 315));
        boxes[i]->setText(WordsText(words.words[size_t(i)]));
        // The spoken name is the caption without its access key mark and final colon: "Cash
        // Di&v.:" becomes "Cash Div.". A translated caption must therefore end in one character
        // that can be dropped.
        boxes[i]->setAccessibleName(CsvMapping::tr(captions[i]).remove(QLatin1Char('&')).chopped(1));
        FieldLabel(&dlg, QStringLiteral("WordsLabel%1").arg(QLatin1Char(Codes[size_t(i)])), CsvMapping::tr(captions[i]),
                   QRect(120, y, 1600, 315), boxes[i]);
    }
    QLabel* note = Ui::MakeLabel(&dlg, QStringLiteral("WordsNote"),
                                 CsvMapping::tr("The words of the Type column for each kind of record, separated by "
                                                "commas; letter case and a final full stop do not matter."),
                                 QRect(120, 2640, 5160, 480), Ui::Cyan());
    note->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    ButtonStrip(&dlg, QRect(0, 3240, 5400, 420));
    QPushButton* reset = CyanButton(&dlg, QStringLiteral("ResetWords"), CsvMapping::tr("&Reset"),
                                    QRect(120, 3300, 1500, 325));
    QPushButton* cancel = CyanButton(&dlg, QStringLiteral("CancelWords"), CsvMapping::tr("Cancel"),
                                     QRect(1950, 3300, 1500, 325));
    QPushButton* ok = CyanButton(&dlg, QStringLiteral("AcceptWords"), CsvMapping::tr("&OK"),
                                 QRect(3780, 3300, 1500, 325));
    ok->setDefault(true);
    // The longest list shows whole where the screen has room: its box, the
    // others with it, and the window widen to it (Cancel and OK keep to the
    // right).
    int more = 0;
    // Finds the largest shortfall among the boxes, starting from 0 so that the window never
    // shrinks. Each width is the one left after FieldLabel may have narrowed the box.
    for (const QLineEdit* b : boxes)
        more = std::max(more, b->fontMetrics().horizontalAdvance(b->text()) + Ui::Tw(150) - b->width());
    // Caps the widening at what the screen leaves. If the longest text lacks 78 pixels and the
    // screen has 50 to spare, more is 50; if the window already fills the screen, more is 0 or
    // less and the layout stays as it is.
    if (const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
        more = std::min(more, screen->availableGeometry().width() - Ui::Tw(300) - dlg.width());
    // The boxes, the note and the strip grow by the same amount as the window, which keeps the
    // right margins. Cancel and OK move by it, while Reset stays at the left.
    if (more > 0) {
        dlg.setFixedSize(dlg.width() + more, dlg.height());
        for (QWidget* w : std::initializer_list<QWidget*>{boxes[0], boxes[1], boxes[2], boxes[3], boxes[4], boxes[5],
                                                           note, dlg.findChild<QLabel*>(QStringLiteral("Label1"))})
            if (w)
                w->resize(w->width() + more, w->height());
        for (QWidget* w : {cancel, ok})
            w->move(w->x() + more, w->y());
    }
    // Reset only refills the boxes. The usual words take effect through OK like typed ones, so
    // Cancel still undoes a reset.
    QObject::connect(reset, &QPushButton::clicked, &dlg, [&] {
        const TypeWords usual = DefaultTypeWords();
        for (int i = 0; i < 6; ++i)
            boxes[i]->setText(WordsText(usual.words[size_t(i)]));
    });
    QObject::connect(cancel, &QPushButton::clicked, &dlg, &QDialog::reject);
    // Declared outside the handler because it must outlive the click: the OK handler fills it and
    // the code after exec() reads it. Each press of OK writes all six lists afresh, so nothing
    // stays from a refused attempt.
    TypeWords edited;
    QObject::connect(ok, &QPushButton::clicked, &dlg, [&] {
        for (int i = 0; i < 6; ++i)
            edited.words[size_t(i)] = WordsFromText(boxes[i]->text());
        // A word listed under two kinds would leave the Type column undecided. The first such word
        // is named in the message and the dialog stays open with the text as typed.
        const QString twice = WordOfTwoCodes(edited);
        if (!twice.isEmpty()) {
            ShowMessage(
                &dlg,
                CsvMapping::tr("\"%1\" is given for two kinds of record: a word may stand for one only.").arg(twice),
                CsvMapping::tr("Transaction Words"));
            return;
        }
        dlg.accept();
    });
    boxes[0]->setFocus();
    if (dlg.exec() != QDialog::Accepted)
        return false;
    words = edited;
    return true;
}

// The preview: what the import does, before it is done. True for Import.
bool RunPreview(QWidget* parent, const QString& title, const QStringList& lines, bool canImport)
{
    // Only shows the lines and reports the answer; it changes nothing itself. Back and Escape both
    // end in reject(), so the caller sees false and its mapping dialog stays open with the choices
    // kept.
    const Screen::DialogScope scope(parent);
    QDialog dlg(parent, DialogFlags());
    dlg.setObjectName(QStringLiteral("CsvPreview"));
    dlg.setWindowTitle(title + CsvMapping::tr(" - Preview"));
    dlg.setFixedSize(Ui::Tw(7200), Ui::Tw(5460));
    dlg.setFont(Ui::Font(9.75));
    Ui::SetBackground(&dlg, Ui::Blue());
    QLabel* head = Ui::MakeLabel(&dlg, QStringLiteral("PreviewHead"),
                                 canImport ? CsvMapping::tr("Nothing has changed yet. Import adds what is listed "
                                                            "below; Back returns to the choices.")
                                           : CsvMapping::tr("Nothing can be imported from this file with these "
                                                            "choices. Back returns to them."),
                                 QRect(120, 120, 6960, 480), Ui::Cyan());
    head->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QPlainTextEdit* text = Ui::MakeHelpBox(&dlg, QStringLiteral("PreviewText"), QRect(120, 720, 6960, 4020));
    text->setAccessibleName(CsvMapping::tr("Preview"));
    // One entry of lines is one line of text; without wrapping, a long reason scrolls sideways and
    // is not mistaken for a further entry.
    text->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Without this, Tab would stay inside the text box and the keyboard could not reach the
    // buttons from it.
    text->setTabChangesFocus(true);
    text->setPlainText(lines.join(QLatin1Char('\n')));
    text->show();
    ButtonStrip(&dlg, QRect(0, 5040, 7200, 420));
    QPushButton* back = CyanButton(&dlg, QStringLiteral("PreviewBack"), CsvMapping::tr("&Back"),
                                   QRect(120, 5100, 1500, 325));
    QPushButton* help = CyanButton(&dlg, QStringLiteral("PreviewHelp"), CsvMapping::tr("H&elp"),
                                   QRect(2850, 5100, 1500, 325));
    // With nothing to import the button is disabled and is not the default, and the focus goes to
    // Back instead. The list is still worth showing then, because it tells why lines were skipped.
    QPushButton* import = CyanButton(&dlg, QStringLiteral("PreviewImport"), CsvMapping::tr("&Import"),
                                     QRect(5580, 5100, 1500, 325));
    import->setEnabled(canImport);
    import->setDefault(canImport);
    QObject::connect(back, &QPushButton::clicked, &dlg, &QDialog::reject);
    QObject::connect(import, &QPushButton::clicked, &dlg, &QDialog::accept);
    QObject::connect(help, &QPushButton::clicked, &dlg, [&] {
        ShowMessage(&dlg,
                    CsvMapping::tr("Nothing has changed yet. The list shows what Import does: the records it adds to "
                                   "each fund, the funds it creates, and every line of the file it skips, with the "
                                   "line's number and the reason.\n\n"
                                   "Import adds them. The book is then marked changed, and it is written to its "
                                   "file only when you save it.\n\n"
                                   "Back returns to the choices, to correct a column, the date order or a word."),
                    CsvMapping::tr("Help"));
    });
    (canImport ? static_cast<QWidget*>(import) : back)->setFocus();
    return dlg.exec() == QDialog::Accepted;
}

} // namespace

// ---------------------------------------------------------------- mapping

CsvMapping::CsvMapping(QWidget* parent, Kind kind, const QString& path, const QByteArray& bytes)
    : QDialog(parent, DialogFlags()), m_kind(kind), m_path(path), m_bytes(bytes)
{
    setObjectName(QStringLiteral("CsvImport"));
    setWindowTitle(title());
    setFixedSize(Ui::Tw(9480), Ui::Tw(6780));
    setFont(Ui::Font(9.75));
    Ui::SetBackground(this, Ui::Blue());
    // The order matters: the guess yields the dialect, the table is split with that dialect,
    // build() creates the widgets, and showSettings() and showSample() need both the table and the
    // widgets.
    m_settings = GuessSettings(m_bytes, m_kind);
    m_table = ReadTable(m_bytes, m_settings.dialect);
    build();
    showSettings();
    showSample();
}

QString CsvMapping::title() const
{
    return m_kind == Kind::Prices ? PricesTitle() : RecordsTitle();
}

// Takes over settings from outside and refreshes the boxes and the sample. The table is not read
// again, so s must carry the dialect the table was read with; RunMapping meets this by changing a
// copy of settings().
void CsvMapping::setSettings(const Settings& s)
{
    m_settings = s;
    showSettings();
    showSample();
}

// Creates the widgets and connects them last, so that filling the boxes here does not call the
// slots. Positions are in twips, and each box is made before the caption that names it as its
// buddy.
void CsvMapping::build()
{
    m_file = Ui::MakeLabel(this, QStringLiteral("FileName"), QString(), QRect(120, 120, 9240, 300), Ui::Cyan());
    m_file->setWordWrap(false);
    m_file->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    m_delimiter = Choice(this, QStringLiteral("Delimiter"), QRect(1230, 540, 1500, 315),
                         {CsvMapping::tr("Comma"), CsvMapping::tr("Semicolon"), CsvMapping::tr("Tab")});
    FieldLabel(this, QStringLiteral("DelimiterLabel"), CsvMapping::tr("De&limiter:"), QRect(120, 540, 1080, 315),
               m_delimiter);
    m_decimal = Choice(this, QStringLiteral("DecimalMark"), QRect(4310, 540, 1900, 315),
                       {CsvMapping::tr("Point (1,234.50)"), CsvMapping::tr("Comma (1.234,50)")});
    FieldLabel(this, QStringLiteral("DecimalLabel"), CsvMapping::tr("Decimal &mark:"), QRect(2900, 540, 1380, 315),
               m_decimal);
    QStringList encodings;
    for (Csv::Encoding e : Encodings())
        encodings << Csv::EncodingName(e);
    m_encoding = Choice(this, QStringLiteral("Encoding"), QRect(7430, 540, 1930, 315), encodings);
    FieldLabel(this, QStringLiteral("EncodingLabel"), CsvMapping::tr("E&ncoding:"), QRect(6380, 540, 1020, 315),
               m_encoding);

    m_quote = Choice(this, QStringLiteral("Quote"), QRect(1230, 960, 1500, 315),
                     {CsvMapping::tr("Double (\")"), CsvMapping::tr("Single (')")});
    FieldLabel(this, QStringLiteral("QuoteLabel"), CsvMapping::tr("&Quote:"), QRect(120, 960, 1080, 315), m_quote);
    // The items stand in the order of the values of Csv::DateOrder: showSettings() and
    // columnChanged() cast between index and enum without a table.
    m_dateOrder = Choice(
        this, QStringLiteral("DateOrder"), QRect(4310, 960, 1900, 315),
        {CsvMapping::tr("Year-Month-Day"), CsvMapping::tr("Day/Month/Year"), CsvMapping::tr("Month/Day/Year")});
    QLabel* orderLabel = FieldLabel(this, QStringLiteral("DateOrderLabel"), CsvMapping::tr("Date o&rder:"),
                                    QRect(2900, 960, 1380, 315), m_dateOrder);
    // Left empty here because its items depend on the table; showSettings() fills it, and the
    // column boxes below in the same way.
    m_header = Choice(this, QStringLiteral("HeaderRow"), QRect(7430, 960, 1930, 315), {});
    FieldLabel(this, QStringLiteral("HeaderLabel"), CsvMapping::tr("&Header row:"), QRect(6380, 960, 1020, 315),
               m_header);
    // Prices carry no date, so the box is hidden. It still exists, because showSettings() and
    // columnChanged() use it for both kinds.
    if (m_kind == Kind::Prices) {
        m_dateOrder->hide();
        orderLabel->hide();
    }

    m_sample = new Grid(this, QStringLiteral("Sample"));
    m_sample->setGeometry(Ui::TwRect(120, 1380, 9240, 2520));
    m_sample->setAccessibleName(CsvMapping::tr("The file's first rows"));

    const char* const captions[FieldCount] = {
        QT_TRANSLATE_NOOP("CsvMapping", "&Date:"),  QT_TRANSLATE_NOOP("CsvMapping", "&Fund:"),
        QT_TRANSLATE_NOOP("CsvMapping", "T&ype:"),  QT_TRANSLATE_NOOP("CsvMapping", "&Shares:"),
        QT_TRANSLATE_NOOP("CsvMapping", "&Price:"), QT_TRANSLATE_NOOP("CsvMapping", "&Commission:"),
        QT_TRANSLATE_NOOP("CsvMapping", "&Amount:")};
    // Only the fields of this kind get a column box. Code that walks m_columns must go through
    // FieldsOf(m_kind) as well, as the slots do.
    const QVector<Field> fields = FieldsOf(m_kind);
    for (int k = 0; k < fields.size(); ++k) {
        // The grid position comes from k, the place in the list, while the caption and m_columns
        // are indexed by the field itself. For k = 4 the box belongs to column 1 of row 1: x = 120
        // + 3080 = 3200 and y = 4020 + 420 = 4440.
        const Field f = fields[k];
        // Three to a row: each box shows a column's number and name.
        const int x = 120 + (k % 3) * 3080, y = 4020 + (k / 3) * 420;
        m_columns[f] = Choice(this, FieldName(f) + QStringLiteral("Column"), QRect(x + 1150, y, 1900, 315), {});
        m_columns[f]->setAccessibleName(CsvMapping::tr("%1 column").arg(FieldWord(f)));
        FieldLabel(this, FieldName(f) + QStringLiteral("Label"), CsvMapping::tr(captions[f]), QRect(x, y, 1120, 315),
                   m_columns[f]);
    }
    m_delimiter->setAccessibleName(CsvMapping::tr("Delimiter"));
    m_decimal->setAccessibleName(CsvMapping::tr("Decimal mark"));
    m_encoding->setAccessibleName(CsvMapping::tr("Encoding"));
    m_quote->setAccessibleName(CsvMapping::tr("Quote"));
    m_dateOrder->setAccessibleName(CsvMapping::tr("Date order"));
    m_header->setAccessibleName(CsvMapping::tr("Header row"));

    m_note = Ui::MakeLabel(this, QStringLiteral("Note"), QString(), QRect(120, 5460, 9240, 720), Ui::Cyan());
    m_note->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    ButtonStrip(this, QRect(0, 6360, 9480, 420));
    QPushButton* cancel = CyanButton(this, QStringLiteral("CancelImport"), CsvMapping::tr("Cancel"),
                                     QRect(120, 6420, 1500, 325));
    QPushButton* help = CyanButton(this, QStringLiteral("HelpImport"), CsvMapping::tr("H&elp"),
                                   QRect(1800, 6420, 1500, 325));
    QPushButton* preview = CyanButton(this, QStringLiteral("PreviewButton"), CsvMapping::tr("Pre&view..."),
                                      QRect(7740, 6420, 1620, 325));
    preview->setDefault(true);
    // The words matter only for a Type column, so the button exists for records alone. It is
    // created after Preview, which would put it last in the tab order; the two setTabOrder calls
    // place it between Help and Preview.
    if (m_kind == Kind::Records) {
        QPushButton* words = CyanButton(this, QStringLiteral("WordsButton"), CsvMapping::tr("Transaction &Words..."),
                                        QRect(3480, 6420, 2400, 325));
        connect(words, &QPushButton::clicked, this, &CsvMapping::editWords);
        // Along the foot from left to right.
        setTabOrder(help, words);
        setTabOrder(words, preview);
    }
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, &CsvMapping::showHelp);
    connect(preview, &QPushButton::clicked, this, &CsvMapping::previewImport);

    // The boxes fall into three groups by how much a change undoes: these split the file anew, the
    // header row only renews the guess of the columns, and the rest keep the table and the columns
    // as they are.
    for (QComboBox* c : {m_delimiter, m_quote, m_encoding})
        connect(c, &QComboBox::currentIndexChanged, this, &CsvMapping::dialectChanged);
    connect(m_header, &QComboBox::currentIndexChanged, this, &CsvMapping::headerChanged);
    for (QComboBox* c : {m_decimal, m_dateOrder})
        connect(c, &QComboBox::currentIndexChanged, this, &CsvMapping::columnChanged);
    for (Field f : fields)
        connect(m_columns[f], &QComboBox::currentIndexChanged, this, &CsvMapping::columnChanged);
    m_delimiter->setFocus();
}

// Copies m_settings and the table into the boxes. It also rebuilds the item lists, since header
// rows and column names change with the dialect and the header row.
void CsvMapping::showSettings()
{
    // clear(), addItems() and setCurrentIndex() emit currentIndexChanged. Without this flag the
    // slots would run half way through and overwrite m_settings from boxes not yet filled; it
    // would also recurse, since the slots call this method.
    m_showing = true;
    const Settings& s = m_settings;
    // indexOf gives -1 for a delimiter that is not offered; the max turns that into the first
    // item, so the box is never blank. The encoding below is handled alike.
    m_delimiter->setCurrentIndex(std::max<qsizetype>(0, Delimiters().indexOf(s.dialect.delimiter)));
    m_quote->setCurrentIndex(s.dialect.quote == QLatin1Char('\'') ? 1 : 0);
    m_decimal->setCurrentIndex(s.decimal == Csv::DecimalMark::Comma ? 1 : 0);
    m_encoding->setCurrentIndex(std::max<qsizetype>(0, Encodings().indexOf(s.dialect.encoding)));
    m_dateOrder->setCurrentIndex(int(s.dateOrder));
    // The header may be any of the first rows: a file may start with lines
    // about itself.
    QStringList headerRows{CsvMapping::tr("None")};
    for (int r = 0; r < std::min(m_table.rows(), HeaderRowsOffered); ++r)
        headerRows << CsvMapping::tr("Line %1: %2").arg(m_table.line(r)).arg(CutCell(m_table.cell(r, 0)));
    // Item 0 is None and item r + 1 is table row r, which matches a headerRow of -1 for no header.
    // Header row 2 thus selects item 3; the clamp keeps the index inside the list when the file
    // has fewer rows or the header lies beyond those offered.
    m_header->clear();
    m_header->addItems(headerRows);
    m_header->setCurrentIndex(std::clamp(s.headerRow + 1, 0, int(headerRows.size()) - 1));
    // Item 0 stands for no column, so a field's column c is item c + 1 and -1 is "(none)". The
    // number before the name, counted from 1, tells apart columns with equal or empty names.
    QStringList names{CsvMapping::tr("(none)")};
    for (int c = 0; c < m_table.maxCols(); ++c)
        names << QStringLiteral("%1: %2").arg(c + 1).arg(CutCell(ColumnName(m_table, s, c)));
    for (Field f : FieldsOf(m_kind)) {
        m_columns[f]->clear();
        m_columns[f]->addItems(names);
        m_columns[f]->setCurrentIndex(s.column[f] + 1);
    }
    // Rows before the first data row are left out of the count. It can fall below zero when the
    // settings point past the end of a short table, hence the max when it is shown.
    const int rows = m_table.rows() - FirstDataRow(s);
    QString file = QStringLiteral(" %1    %2 %3")
                       .arg(QFileInfo(m_path).fileName())
                       .arg(std::max(0, rows))
                       .arg(rows == 1 ? CsvMapping::tr("row") : CsvMapping::tr("rows"));
    if (m_table.truncated())
        file += CsvMapping::tr(" (only the first %1 are read)").arg(Csv::MaxRows);
    m_file->setText(file);
    m_showing = false;
}

// Draws the first data rows as the present settings read them. Cells appear as raw text, so the
// decimal mark and the date order do not alter them; the headings and the note do follow the
// settings.
void CsvMapping::showSample()
{
    const Settings& s = m_settings;
    const int cols = m_table.maxCols();
    // One column more than the table for the line numbers and one row more for the headings. Table
    // column c therefore sits in grid column c + 1.
    m_sample->setCols(cols + 1);
    m_sample->setRows(SampleRows + 1);
    // Removes the rows of the previous reading, which would otherwise remain when the new one has
    // fewer than SampleRows rows.
    m_sample->clearBelowHeading();
    QStringList headings{CsvMapping::tr("Line")};
    for (int c = 0; c < cols; ++c) {
        // The heading names each field read from the column. A column "Value" chosen for both
        // Price and Amount shows as "Value = Price = Amount", which makes a double choice visible.
        QString h = CutCell(ColumnName(m_table, s, c));
        for (Field f : FieldsOf(m_kind))
            if (s.column[f] == c)
                h += QStringLiteral(" = ") + FieldWord(f);
        headings << h;
    }
    QVector<QStringList> rows;
    for (int r = FirstDataRow(s); r < m_table.rows() && rows.size() < SampleRows; ++r) {
        // Shows the line number the table keeps for the row, the same one the header box shows,
        // and not the row's index.
        QStringList cells{QString::number(m_table.line(r))};
        for (int c = 0; c < cols; ++c)
            cells << CutCell(m_table.cell(r, c));
        rows << cells;
    }
    m_sample->setHeadings(headings);
    m_sample->setBlock(Grid::Block{.rows = SampleRows + 1, .texts = rows});
    const QFontMetrics fm(m_sample->font());
    // Runs to cols inclusive because headings holds the line column as well. Each column is at
    // least as wide as its heading, with a minimum of 500 twips for the line numbers and 900 for
    // the others.
    for (int c = 0; c <= cols; ++c) {
        const int need = fm.horizontalAdvance(headings[c]) + Ui::Tw(160);
        m_sample->setColumnWidth(c, std::max(need, Ui::Tw(c == 0 ? 500 : 900)));
    }
    m_sample->fitColumnsToContent();

    QString note;
    if (m_kind == Kind::Records) {
        note = CsvMapping::tr("Choose the column of each field: Date, Fund and Type (or Shares) are needed. ");
        if (s.dateOrderAmbiguous)
            note += CsvMapping::tr("The dates read both day first and month first: check the date order. ");
        note += CsvMapping::tr("Nothing changes in the book until Import in the preview.");
    } else {
        note = CsvMapping::tr("Choose the column of the fund names and of the prices. Names are matched to the "
                              "funds of the book as written; nothing changes until Import in the preview.");
    }
    m_note->setText(note);
}

// Reads the table again from m_bytes, which is kept for this purpose, so the file is not opened a
// second time. Column choices made before are replaced by a new guess, since a column number may
// mean something else after the split.
void CsvMapping::dialectChanged()
{
    if (m_showing)
        return;
    Csv::Dialect& d = m_settings.dialect;
    // value() falls back to the comma, and to UTF-8 below, if the box has no current item and its
    // index is -1.
    d.delimiter = Delimiters().value(m_delimiter->currentIndex(), QLatin1Char(','));
    d.quote = m_quote->currentIndex() == 1 ? QLatin1Char('\'') : QLatin1Char('"');
    d.encoding = Encodings().value(m_encoding->currentIndex(), Csv::Encoding::Utf8);
    m_table = ReadTable(m_bytes, d);
    // What the rows are split into changed: the columns are guessed again.
    GuessLayout(m_table, m_kind, m_settings);
    showSettings();
    showSample();
}

void CsvMapping::headerChanged()
{
    if (m_showing)
        return;
    // Undoes the shift made in showSettings(): None is item 0 and gives -1, item 3 gives row 2.
    // The columns are guessed again from the new header, so this replaces choices already made by
    // hand.
    m_settings.headerRow = m_header->currentIndex() - 1;
    GuessColumns(m_table, m_kind, m_settings);
    showSettings();
    showSample();
}

// Reads the decimal mark, the date order and every column box of this kind at once, whichever of
// them changed. The item lists do not depend on these values, so the sample is redrawn and
// showSettings() is not needed.
void CsvMapping::columnChanged()
{
    if (m_showing)
        return;
    Settings& s = m_settings;
    s.decimal = m_decimal->currentIndex() == 1 ? Csv::DecimalMark::Comma : Csv::DecimalMark::Point;
    const int order = m_dateOrder->currentIndex();
    // The ambiguity ends only when the order really differs from the one held. Choosing a column
    // or a decimal mark also comes through here and leaves the flag, and with it the warning in
    // the note, standing.
    if (Csv::DateOrder(order) != s.dateOrder)
        s.dateOrderAmbiguous = false; // the user chose
    s.dateOrder = Csv::DateOrder(order);
    for (Field f : FieldsOf(m_kind))
        s.column[f] = m_columns[f]->currentIndex() - 1;
    showSample();
}

void CsvMapping::editWords()
{
    // The words are edited directly in m_settings, so the next preview uses them; a cancelled
    // dialog leaves them as they were.
    if (EditTypeWords(this, m_settings.words))
        showSample();
}

void CsvMapping::showHelp()
{
    ShowMessage(this, m_kind == Kind::Prices ? PricesHelp() : MappingHelp(), CsvMapping::tr("Help"));
}

// Checks the required columns, builds the preview from the table and shows it. The result is kept
// in m_preview or m_prices because the command reads it from the dialog after accept(); going Back
// leaves the dialog open, and the next Preview builds it anew.
void CsvMapping::previewImport()
{
    const Settings& s = m_settings;
    if (m_kind == Kind::Records) {
        // A column below 0 means none chosen. Date and Fund are both required, and either Type or
        // Shares will do, because without a Type column the sign of the shares tells a purchase
        // from a sale.
        if (s.column[Date] < 0 || s.column[Fund] < 0 || (s.column[Type] < 0 && s.column[Shares] < 0)) {
            ShowMessage(this,
                        CsvMapping::tr("Choose the columns of the date, the fund and the type of record (or the "
                                       "shares) first."),
                        title());
            return;
        }
        m_preview = MakePreview(m_table, s);
        // A refusal concerns the file as a whole, so it is shown as a warning in place of the
        // list, and the choices stay open for correction.
        if (!m_preview.refusal.isEmpty()) {
            ShowMessage(this, m_preview.refusal, title(), MsgButtons::Ok, MsgIcon::Warning);
            return;
        }
        if (RunPreview(this, title(), PreviewLines(m_preview), !m_preview.records.isEmpty()))
            accept();
        return;
    }
    // Reached for prices only: the branch for records returns on every path.
    if (s.column[Fund] < 0 || s.column[Price] < 0) {
        ShowMessage(this, CsvMapping::tr("Choose the columns of the fund names and of the prices first."), title());
        return;
    }
    m_prices = MakePricePreview(m_table, s);
    if (RunPreview(this, title(), PricePreviewLines(m_prices), !m_prices.prices.isEmpty()))
        accept();
}

Csv::DateOrder AskDateOrder(QWidget* parent, const QString& example, const QString& title)
{
    const int chosen = AskChoice(parent,
                                 CsvMapping::tr("The dates of this file, such as %1, can be read day first or month "
                                                "first. How are they written?")
                                     .arg(example),
                                 title, {CsvMapping::tr("&Day/Month/Year"), CsvMapping::tr("&Month/Day/Year")}, 0, 0);
    // Answer 1 is the second button, month first. Any other value gives day first, so the caller
    // always receives one of the two orders and never year first.
    return chosen == 1 ? Csv::DateOrder::MonthDayYear : Csv::DateOrder::DayMonthYear;
}

// ---------------------------------------------------------------- commands

namespace {

// The mapping dialog for the file chosen, after the question about its
// dates; true when its preview's Import was pressed.
bool RunMapping(QWidget* parent, CsvMapping& dlg, const QString& path)
{
    // Checked before the dialog is shown. The constructor has already read the table by then, so
    // an empty file is met here and not as an empty grid.
    if (dlg.table().rows() == 0) {
        ShowMessage(parent, CsvMapping::tr("%1 holds no lines to import.").arg(QFileInfo(path).fileName()),
                    dlg.title());
        return false;
    }
    Settings s = dlg.settings();
    // The question comes before the dialog opens, and only if a date column was found, since the
    // example is taken from it. The answer clears the flag, so the note in the dialog does not ask
    // for the same check again.
    if (s.dateOrderAmbiguous && s.column[Date] >= 0) {
        QString example;
        // Takes the first date cell that is not blank, skipping data rows without a date. If every
        // one is blank, the example stays empty and the question is asked without it.
        for (int r = FirstDataRow(s); r < dlg.table().rows() && example.isEmpty(); ++r)
            example = dlg.table().cell(r, s.column[Date]).trimmed().toString();
        s.dateOrder = AskDateOrder(parent, example, dlg.title());
        s.dateOrderAmbiguous = false;
        dlg.setSettings(s);
    }
    const Screen::DialogScope scope(parent);
    return dlg.exec() == QDialog::Accepted;
}

} // namespace

// Returns true only when records were added. A cancelled file dialog, an unreadable or empty file,
// a cancelled mapping and a failed ApplyImport give false.
bool ImportRecordsFromCsv(QWidget* parent)
{
    const std::optional<QString> path = RunCsvFileDialog(parent, FilePurpose::ImportCsv, QString());
    if (!path)
        return false;
    QByteArray bytes;
    if (!ReadCsvFile(parent, *path, RecordsTitle(), bytes))
        return false;
    // The folder is remembered once the file could be read, even if the import is cancelled later;
    // a file that failed to open does not change it.
    RememberFileFolder(*path);
    CsvMapping dlg(parent, Kind::Records, *path, bytes);
    if (!RunMapping(parent, dlg, *path))
        return false;
    // The book is changed here and not inside the dialog. dlg is closed but still alive, and it
    // owns the preview that is applied now and summed up in the message below.
    if (!ApplyImport(dlg.preview())) {
        ShowMessage(parent, CsvMapping::tr("Nothing has been imported."), RecordsTitle());
        return false;
    }
    ShowMessage(parent,
                ImportDoneText(dlg.preview())
                    + CsvMapping::tr(" The book is marked changed: it is written to its file when you save it."),
                RecordsTitle());
    return true;
}

// Follows the same path as the import of records up to the mapping. The user has confirmed the
// listed prices in the preview, so they are applied without a closing message.
bool ImportPricesFromCsv(QWidget* parent)
{
    const std::optional<QString> path = RunCsvFileDialog(parent, FilePurpose::ImportCsv, QString());
    if (!path)
        return false;
    QByteArray bytes;
    if (!ReadCsvFile(parent, *path, PricesTitle(), bytes))
        return false;
    RememberFileFolder(*path);
    CsvMapping dlg(parent, Kind::Prices, *path, bytes);
    if (!RunMapping(parent, dlg, *path))
        return false;
    ApplyPrices(dlg.pricePreview());
    return true;
}

bool ExportRecordsToCsv(QWidget* parent)
{
    const SharedState& s = State();
    if (s.RecCount == 0) {
        ShowMessage(parent, CsvMapping::tr("No Records to Save"), CsvMapping::tr("Help"));
        return false;
    }
    const QString title = s.FileTitle.toString();
    // completeBaseName() drops only the last suffix: "book.v2.dat" proposes "book.v2.csv". A book
    // without a title gets "Records.csv".
    const QString proposed = (title.isEmpty() ? QStringLiteral("Records") : QFileInfo(title).completeBaseName())
        + QStringLiteral(".csv");
    const std::optional<QString> path = RunCsvFileDialog(parent, FilePurpose::ExportCsv, proposed);
    if (!path)
        return false;
    const QString name = QFileInfo(*path).fileName();
    // Compares with the open book before anything is written, because saving there would replace
    // the book by its CSV export. A book that has no file yet has an empty path and skips the
    // test.
    if (!FundBookFile().path().isEmpty() && SameFile(*path, FundBookFile().path())) {
        ShowMessage(parent,
                    CsvMapping::tr("%1 is the fund book's own file: the records are not written over it. Choose "
                                   "another name.")
                        .arg(name),
                    CsvMapping::tr("Saving Error"));
        return false;
    }
    const SaveResult r = SafeSave(*path, RecordsCsv());
    if (!r) {
        // The save result may yield no text of its own; the general message then stands in, so
        // that a failure is never reported by an empty box.
        const QString why = SaveFailedText(*path, r);
        ShowMessage(parent, why.isEmpty() ? CsvMapping::tr("%1 cannot be made there.").arg(name) : why,
                    CsvMapping::tr("Saving Error"));
        return false;
    }
    RememberFileFolder(*path);
    // The word and the name go in through one arg() call, which replaces both places in a single
    // pass: a file name that itself contains "%3" is shown as it is and not filled in.
    ShowMessage(parent,
                CsvMapping::tr("%1 %2 written to %3.")
                    .arg(s.RecCount)
                    .arg(s.RecCount == 1 ? CsvMapping::tr("record") : CsvMapping::tr("records"), name),
                ExportTitle());
    return true;
}
