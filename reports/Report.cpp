#include "reports/Report.h"

Report makeReport(const Summary &summary, const std::vector<std::string> &roster)
{
    return {summary, classView(summary, roster), analyse(summary)};
}
