#pragma once
// The student window's numbered control names, which other tools find the
// controls by. The question pages' controls are numbered by page: frames
// GroupBox1.. for the first variant and GroupBox21.. for the second; their
// "Далее  ->" buttons Button1.. and Button24..; the last page's button is
// the check button, Button20. A teacher's test may have more pages and
// variants than those numbers leave room for: its page p of variant v past
// them is GroupBox<v>_<p>, with Button<v>_<p>, names no other control has.

#include <QString>

namespace ControlName {
inline constexpr char Window[] = "Form1";
// The start screen.
inline constexpr char StartButton[] = "Button21";
inline constexpr char StartExitButton[] = "Button22";
// The variant choice.
inline constexpr char VariantChooser[] = "ComboBox1";
inline constexpr char VariantOkButton[] = "Button23";
// The last question page.
inline constexpr char CheckButton[] = "Button20";
// The report panel.
inline constexpr char ReportPanel[] = "GroupBox41";
inline constexpr char WrongCount[] = "Label155";
inline constexpr char RightCount[] = "Label156";
inline constexpr char Grade[] = "Label157";
inline constexpr char DetailsButton[] = "Button43";
inline constexpr char ReportExitButton[] = "Button44";
// The details panel.
inline constexpr char DetailsPanel[] = "GroupBox42";
inline constexpr char DetailsExitButton[] = "Button45";
} // namespace ControlName

inline QString questionFrameName(int variant, int k)
{
    if (variant > 2 || k > 20)
        return QStringLiteral("GroupBox%1_%2").arg(variant).arg(k);
    return QStringLiteral("GroupBox%1").arg((variant - 1) * 20 + k);
}

// The details panel's mark of question k, in the file's numbering.
inline QString markName(int k)
{
    return QStringLiteral("Mark%1").arg(k);
}

inline QString nextButtonName(int variant, int k)
{
    if (variant > 2 || k > 19)
        return QStringLiteral("Button%1_%2").arg(variant).arg(k);
    return QStringLiteral("Button%1").arg(variant == 1 ? k : 23 + k);
}
