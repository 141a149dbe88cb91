#pragma once
// A grade in its colour, as a teacher's gradebook marks it; no colour for
// anything that is no grade.

#include <QBrush>
#include <QColor>
#include <QString>
#include <QVariant>

inline QVariant gradeColour(const QString &grade)
{
    if (grade == QLatin1String("5"))
        return QBrush(QColor(0x1b, 0x7a, 0x2e));
    if (grade == QLatin1String("4"))
        return QBrush(QColor(0x1f, 0x5f, 0xb0));
    if (grade == QLatin1String("3"))
        return QBrush(QColor(0xa8, 0x60, 0x00));
    if (grade == QLatin1String("2"))
        return QBrush(QColor(0xc0, 0x1c, 0x28));
    return {};
}
