/*
 * Builds a plain blue window that does not accept keyboard focus.
 */
#include "app/Backdrop.h"

Bakgnd::Bakgnd() : Screen(QStringLiteral("bakgnd"), QStringLiteral("Pelbrook Ver95"), 9480, 6360)
{
    setWindowFlag(Qt::WindowDoesNotAcceptFocus);
    Ui::SetBackground(this, Ui::Blue());
    placeAt(60, 345);
}
