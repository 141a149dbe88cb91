/*
 * Picks a class's figures by its folded name and returns pointers into the report, which must
 * outlive them.
 */
#include "journal/ClassFigures.h"

#include "text/RussianOrder.h"

std::vector<const VariantAnalysis *> classFigures(const Report &report, const std::string &className)
{
    std::vector<const VariantAnalysis *> figures;
    const std::string chosen = foldedName(className);
    // Without this fallback, an empty classVariants would give a named class no figures.
    const bool ofAll = chosen.empty() || report.classVariants.empty();
    for (const VariantAnalysis &a : ofAll ? report.variants : report.classVariants)
        if (ofAll || foldedName(a.className) == chosen)
            figures.push_back(&a);
    return figures;
}
