/*
 * Writes the problems in the order given, leaving out the place when the line number is 0; the
 * closing verdict is added even to an empty list.
 */
#include "gift/ProblemText.h"

#include "gift/RussianCount.h"

std::string problemText(std::string_view fileName, const std::vector<TestProblem> &problems)
{
    std::string text;
    for (const TestProblem &problem : problems) {
        text.append(fileName).append(": ");
        if (problem.line > 0)
            text += "строка " + std::to_string(problem.line) + ", столбец " + std::to_string(problem.column) + ": ";
        text += problem.message + '\n';
    }
    return text + "В файле " + countOf(static_cast<int>(problems.size()), "ошибка", "ошибки", "ошибок")
           + ": тест не принят.\n";
}
