#pragma once
// The numbered names of the question pages' controls: frames GroupBox1.. for
// the first variant and GroupBox21.. for the second; their "Далее  ->"
// buttons Button1.. and Button24..; the last page's button is Button20.

#include <QString>

inline QString questionFrameName(int variant, int k)
{
    return QStringLiteral("GroupBox%1").arg((variant - 1) * 20 + k);
}

inline QString nextButtonName(int variant, int k)
{
    return QStringLiteral("Button%1").arg(variant == 1 ? k : 23 + k);
}
