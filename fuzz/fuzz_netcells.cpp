// Any keys typed into the net worth sheets, on any cell (the grids' own 34
// rows and cells outside them), mixed with Delete, inserted lines and
// calculations: never a crash, a description shows what was typed, an
// amount never holds more than two typed decimals, and the statement always
// saves to a file that reads back to the same file.
//
// Input: a list of steps, one byte each plus its operands:
//   0 n r c   choose the cell (list n & 1, row r % 35 - 1, column c % 4 - 1)
//   1 k       type the character k (2 k1 k2: the character k1 * 256 + k2)
//   3         Backspace            4  Enter            5  Delete
//   6 n text  insert a blank line, the answer the next n % 6 bytes
//   7         calculate (the grids show the calculated lists again)
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <array>
#include <QString>
#include "FreshState.h"
#include "NetWorthChecks.h"
#include "common/SharedState.h"
#include "networth/NetWorth.h"

using namespace NetWorthChecks;
using NetWorth::KeyAction;
using NetWorth::KeyResult;
using NetWorth::List;

namespace {

struct Sheet {
    int row = 1;
    int col = 0;
    QString buffer;
    std::array<QString, 72> shown; // row * 2 + col -> the grid's text (rows 0..35)
};

void ShowCalculated(Sheet& sheet, List list, Currency total)
{
    sheet.shown.fill(QString());
    const QVector<QStringList> texts = NetWorth::GridTexts(list, total);
    for (int r = 0; r < texts.size() && r + 1 < 36; ++r)
        for (int c = 0; c < texts[r].size() && c < 2; ++c)
            sheet.shown[(r + 1) * 2 + c] = texts[r][c];
}

void Check(const Sheet& sheet, List list, int key, const KeyResult& res)
{
    if (sheet.row > NetWorth::MaxLines) {
        Require(res.action == KeyAction::RowLimit);
        return;
    }
    Require(res.action != KeyAction::RowLimit);
    if (res.action != KeyAction::Typed)
        return;
    const Mixed& stored = NetWorth::Rows(list)(sheet.col, sheet.row);
    if (sheet.col == 0) {
        Require(NetWorth::Text(stored) == res.cellText);
        Require(!res.cellText.contains(QLatin1Char('"')));
    } else if (key != 8 && key != -1) {
        const qsizetype point = sheet.buffer.indexOf(QLatin1Char('.'));
        Require(point < 0 || sheet.buffer.size() - point - 1 <= 2);
        Require(stored.toDouble() >= 0);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    StartFrom(NetWorth::ResetStatement);
    Sheet sheets[2];
    List list = List::Assets;
    size_t i = 0;
    auto next = [&]() -> int { return i < size ? data[i++] : 0; };
    int steps = 0;
    while (i < size && ++steps <= 100) {
        const int op = next() % 8;
        Sheet& sheet = sheets[list == List::Assets ? 0 : 1];
        switch (op) {
        case 0: {
            list = (next() & 1) ? List::Liabilities : List::Assets;
            Sheet& chosen = sheets[list == List::Assets ? 0 : 1];
            chosen.row = next() % 35 - 1;
            chosen.col = next() % 4 - 1;
            chosen.buffer.clear();
            break;
        }
        case 1:
        case 2:
        case 3:
        case 4: {
            int key = op == 3 ? 8 : op == 4 ? 13 : next();
            if (op == 2)
                key = key * 256 + next();
            const int at = sheet.row * 2 + sheet.col;
            const QString cell = at >= 0 && at < 72 ? sheet.shown[at] : QString();
            const KeyResult res = NetWorth::EditCell(list, sheet.row, sheet.col, sheet.buffer, key, cell);
            Check(sheet, list, key, res);
            if (res.action == KeyAction::Typed)
                sheet.shown[at] = res.cellText;
            break;
        }
        case 5: {
            const KeyResult res = NetWorth::ClearCell(list, sheet.row, sheet.col, sheet.buffer);
            Check(sheet, list, -1, res);
            if (res.action == KeyAction::Typed) {
                Require(NetWorth::IsEmpty(NetWorth::Rows(list)(sheet.col, sheet.row)));
                sheet.shown[sheet.row * 2 + sheet.col].clear();
            }
            break;
        }
        case 6: {
            const int n = next() % 6;
            QByteArray answer;
            for (int k = 0; k < n; ++k)
                answer += char(next());
            CheckedInsert(list, QString::fromLatin1(answer));
            break;
        }
        case 7: {
            const NetWorth::RecalcResult r = NetWorth::RecalcStatement();
            const SharedState& s = State();
            Require(s.AssetCount >= 0 && s.AssetCount <= NetWorth::MaxLines);
            Require(s.LiabCount >= 0 && s.LiabCount <= NetWorth::MaxLines);
            ShowCalculated(sheets[0], List::Assets, r.totals.assets);
            ShowCalculated(sheets[1], List::Liabilities, r.totals.liabilities);
            NetWorth::NetWorthText(r.totals.netWorth);
            break;
        }
        }
    }
    CheckFileRoundTrip();
    NetWorth::RecalcStatement();
    CheckFileRoundTrip();
    return 0;
}
