#pragma once
// The calculator screens with their default entries, by a short name, for
// the tests that drive each of them the same way.
#include <QRadioButton>
#include <QString>
#include "TestSupport.h"
#include "calc/growth/CalCaptl.h"
#include "calc/growth/CalcInpt.h"
#include "calc/retire/CdnMort.h"
#include "calc/retire/Income.h"
#include "calc/retire/PlanK.h"

// "savings" (planning), "capital", "percentage" and "fixed" (retirement
// income, either option), "401k", "mortgage", "loan"; shown.
inline QWidget* OpenCalculator(const QString& name)
{
    QWidget* w = nullptr;
    if (name == QLatin1String("savings"))
        w = new CalcInpt(Savings::Planning);
    else if (name == QLatin1String("capital"))
        w = new CalCaptl;
    else if (name == QLatin1String("percentage") || name == QLatin1String("fixed"))
        w = new Income;
    else if (name == QLatin1String("401k"))
        w = new PlanK;
    else
        w = new CdnMort(name == QLatin1String("loan") ? Mortgage::Loan : Mortgage::Mortgages);
    w->show();
    if (name == QLatin1String("fixed"))
        Find<QRadioButton>(w, QStringLiteral("Option2"))->click();
    return w;
}
