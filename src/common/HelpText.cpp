/*
 * Pads "End" on the left, so the blank count sets its column.
 */
#include "common/HelpText.h"

QString HelpEnd(int blanks)
{
    return QString(blanks, QLatin1Char(' ')) + QStringLiteral("End");
}
