#pragma once
// Records and prices from CSV files, and the records as one. The mapping
// dialog "CsvImport" shows the file's first rows and what was guessed for
// them (delimiter, quote, decimal mark, encoding, date order, header row,
// the column of each field), each correctable; its words dialog
// "TypeWords" holds the words of each transaction code; the preview
// "CsvPreview" lists what the import adds and every line it skips, with
// the reason, before anything changes.
#include <QDialog>
#include <QVector>
#include "funds/RecordImport.h"

class Grid;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// The fund menu's "&Import Records from CSV...": a file is chosen, read,
// mapped and previewed, and the records accepted are added (the book is
// then marked changed). True when records were added.
bool ImportRecordsFromCsv(QWidget* parent);
// The price screen's "Import &Prices from CSV...": the price of each fund
// the file names goes into FundTotals. True when prices were set.
bool ImportPricesFromCsv(QWidget* parent);
// The fund menu's "Expor&t Records as CSV": the records written to a CSV
// file the import reads back. True when the file was written.
bool ExportRecordsToCsv(QWidget* parent);

class CsvMapping : public QDialog {
    Q_OBJECT
public:
    CsvMapping(QWidget* parent, Import::Kind kind, const QString& path, const QByteArray& bytes);

    const Import::Settings& settings() const { return m_settings; }
    void setSettings(const Import::Settings& s);
    const Csv::Table& table() const { return m_table; }

    // Set when the preview's Import was pressed (the dialog then accepts).
    const Import::Preview& preview() const { return m_preview; }
    const Import::PricePreview& pricePreview() const { return m_prices; }

    // The title of this kind's messages.
    QString title() const;

private:
    void build();
    void dialectChanged();
    void headerChanged();
    void columnChanged();
    void showSettings();
    void showSample();
    void editWords();
    void showHelp();
    void previewImport();

    Import::Kind m_kind;
    QString m_path;
    QByteArray m_bytes;
    Import::Settings m_settings;
    Csv::Table m_table;
    Import::Preview m_preview;
    Import::PricePreview m_prices;
    bool m_showing = false;

    QLabel* m_file = nullptr;
    QComboBox* m_delimiter = nullptr;
    QComboBox* m_quote = nullptr;
    QComboBox* m_decimal = nullptr;
    QComboBox* m_encoding = nullptr;
    QComboBox* m_dateOrder = nullptr;
    QComboBox* m_header = nullptr;
    Grid* m_sample = nullptr;
    QComboBox* m_columns[Import::FieldCount] = {};
    QLabel* m_note = nullptr;
};

// Asks which order dates of `example` are written in (day or month first);
// answers the order chosen.
Csv::DateOrder AskDateOrder(QWidget* parent, const QString& example, const QString& title);
