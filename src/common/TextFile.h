#pragma once
// Reading the program's small text files (the fund book, the net worth
// statement, the personal settings, the help guides): the whole file into
// memory within a size limit, its bytes as text, and the text's
// comma-separated fields.
#include <QByteArray>
#include <QString>

// What a file larger than the limit gives.
enum class OverLimit {
    Fails,     // false: a file that large is not the kind of file expected
    ReadsStart // its first `maxBytes` bytes; the rest is never looked at
};

// The file's bytes, read whole. False when it cannot be opened or read, when
// it is not a regular file (a FIFO, a folder, a device such as /dev/zero or
// /dev/null, a socket: whatever it would give is not a file's text, and
// opening a FIFO would wait for a writer), or when it holds more than
// `maxBytes` and `over` is Fails (nothing is read beyond that). `out` is
// left as it was unless the read succeeds.
bool ReadSmallFile(const QString& path, qint64 maxBytes, QByteArray& out, OverLimit over = OverLimit::Fails);

// The files are written as UTF-8; a file from an older program, an editor or
// another system may hold single-byte characters ("é", "£"), and bytes that
// are not UTF-8 are taken as Latin-1 then.
QString DecodeText(const QByteArray& bytes);

// One field of a comma-separated file.
struct TextField {
    enum class Kind {
        Nothing, // an empty field (no text, no quotes)
        Quoted,  // a text in double quotes, `text` without them
        Bare,    // anything else, `text` without the blanks around it
    };
    Kind kind = Kind::Nothing;
    QString text;

    bool quoted() const { return kind == Kind::Quoted; }
};

// The fields of a file one by one. A comma or a line end (CR LF, CR or LF)
// ends a field, blanks (spaces, tabs) before a field are skipped; the lines
// themselves carry no meaning, so a reader asks for fields, not lines.
class FieldReader {
public:
    enum class Rules {
        // The statement and the settings, as other programs and editors
        // write them: a quoted text ends at its closing quote or at the line
        // end, and whatever follows it up to the next comma or line end is
        // skipped; an empty line is one empty field, and a comma at the very
        // end of the data is followed by one more empty field.
        Lenient,
        // The fund book, whose texts must come back exactly as written:
        // empty lines are skipped; a quoted text runs to its closing quote,
        // and anything but blanks between that and the next comma or line
        // end, or a quotation mark inside a text without quotes, means a text
        // was cut short: the reading stops there (next() is false).
        Strict,
    };

    explicit FieldReader(QString text, Rules rules = Rules::Lenient);

    // The next field; false at the end of the data (and, Strict, at a text
    // cut short).
    bool next(TextField& f);

private:
    bool nextStrict(TextField& f);
    bool nextLenient(TextField& f);
    void skipDelimiter();

    QString m_text;
    Rules m_rules;
    qsizetype m_pos = 0;
    bool m_afterComma = false;
};
