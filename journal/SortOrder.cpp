/*
 * Works out a row order in three steps: each cell becomes a number, texts are replaced by their
 * rank in Russian order, and row indexes are sorted stably by those numbers. The model is only
 * read, and the result is a separate list of rows. Each long step looks at the stop token from
 * time to time, and a stop gives no order at all instead of a partial one.
 */
#include "journal/SortOrder.h"

#include <QCollator>
#include <QHash>

#include <algorithm>
#include <limits>
#include <numeric>

namespace {

constexpr int RowsBetweenChecks = 4096;
constexpr std::size_t SortedRun = std::size_t(1) << 15; // sorted between two looks at `stop`

// A stable sort in runs merged pairwise, looking at `stop` between them.
template <class T, class Less>
bool stableSort(std::vector<T> &items, Less less, const std::stop_token &stop)
{
    const std::size_t n = items.size();
    // 100,000 items make three runs of 32,768 and one of 1,696.
    for (std::size_t begin = 0; begin < n; begin += SortedRun) {
        if (stop.stop_requested())
            return false;
        std::stable_sort(items.begin() + std::ptrdiff_t(begin), items.begin() + std::ptrdiff_t(std::min(n, begin + SortedRun)), less);
    }
    // Sorted runs double in width at each pass: 32,768, then 65,536, and so on until one run
    // covers everything. A last run without a partner is left for a later pass.
    for (std::size_t width = SortedRun; width < n; width *= 2)
        for (std::size_t begin = 0; begin + width < n; begin += 2 * width) {
            if (stop.stop_requested())
                return false;
            const auto first = items.begin() + std::ptrdiff_t(begin);
            // The merge is stable as well, so equal items keep their order across runs, as they do
            // within one.
            std::inplace_merge(first, first + std::ptrdiff_t(width), items.begin() + std::ptrdiff_t(std::min(n, begin + 2 * width)), less);
        }
    return true;
}

// Each text's rank in Russian order, texts the collator holds equal ranked
// alike: a text is compared as a sort key, made once for each distinct text.
std::optional<std::vector<double>> textRanks(const QStringList &texts, const std::stop_token &stop)
{
    QCollator collator{QLocale(QLocale::Russian, QLocale::Russia)}; // its own: a collator is not shared between threads
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::vector<QCollatorSortKey> keys;
    keys.reserve(std::size_t(texts.size()));
    for (qsizetype i = 0; i < texts.size(); ++i) {
        if (i % RowsBetweenChecks == 0 && stop.stop_requested())
            return std::nullopt;
        keys.push_back(collator.sortKey(texts[i]));
    }
    std::vector<int> sorted(keys.size());
    std::iota(sorted.begin(), sorted.end(), 0);
    // Indexes are sorted and the keys stay in place, so each rank can be written back to its
    // text's own position.
    if (!stableSort(sorted, [&](int a, int b) { return keys[std::size_t(a)].compare(keys[std::size_t(b)]) < 0; }, stop))
        return std::nullopt;
    std::vector<double> ranks(keys.size());
    double rank = 0;
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        // The rank rises only where neighbours differ: "анна", "Анна", "Борис" get 0, 0, 1. Equal
        // ranks let the later stable sort keep the rows' own order.
        if (i > 0 && keys[std::size_t(sorted[i - 1])].compare(keys[std::size_t(sorted[i])]) != 0)
            ++rank;
        ranks[std::size_t(sorted[i])] = rank;
    }
    return ranks;
}

} // namespace

std::optional<std::vector<int>> sortOrder(const QAbstractItemModel &model, int column, Qt::SortOrder order, int role,
                                          const std::stop_token &stop)
{
    // Read once and relied on throughout, so the model must not change until this returns.
    const int rows = model.rowCount();
    std::vector<int> sorted(std::size_t(std::max(0, rows)));
    std::iota(sorted.begin(), sorted.end(), 0);
    if (column < 0 || column >= model.columnCount())
        return sorted; // the model's own order

    // A number is its own key; a text, the index of its first like it, then its rank.
    std::vector<double> keys(sorted.size());
    QHash<QString, int> textIndex;
    QStringList texts;
    bool numbers = false;
    // Also serves as a marker: the ranking step below tells empty cells by it.
    constexpr double Missing = std::numeric_limits<double>::infinity(); // after every figure
    for (int row = 0; row < rows; ++row) {
        if (row % RowsBetweenChecks == 0 && stop.stop_requested())
            return std::nullopt;
        const QVariant value = model.index(row, column).data(role);
        // Only a double counts as a number here; a valid value of another type is sorted by its
        // text.
        if (value.typeId() == QMetaType::Double) {
            numbers = true;
            keys[std::size_t(row)] = value.toDouble();
        } else if (!value.isValid()) {
            keys[std::size_t(row)] = Missing;
        } else {
            const QString text = value.toString();
            // Cells "Б", "А", "Б" give keys 0, 1, 0 and the texts "Б", "А", so a text repeated
            // over many rows is collated once.
            auto found = textIndex.constFind(text);
            if (found == textIndex.cend()) {
                found = textIndex.insert(text, int(texts.size()));
                texts << text;
            }
            keys[std::size_t(row)] = *found;
        }
    }
    if (!numbers && !texts.isEmpty()) {
        const std::optional<std::vector<double>> ranks = textRanks(texts, stop);
        if (!ranks)
            return std::nullopt;
        // Until now a key was an index into texts; in the example above, 0, 1, 0 becomes 1, 0, 1.
        // Infinity must be skipped, as it cannot be converted to an index.
        for (double &key : keys)
            if (key != Missing)
                key = (*ranks)[std::size_t(key)];
    }
    const auto ascending = [&](int a, int b) { return keys[std::size_t(a)] < keys[std::size_t(b)]; };
    // The operands are swapped instead of the result being reversed, so equal rows keep the
    // model's order in this direction too.
    const auto descending = [&](int a, int b) { return keys[std::size_t(b)] < keys[std::size_t(a)]; };
    const bool done = order == Qt::AscendingOrder ? stableSort(sorted, ascending, stop) : stableSort(sorted, descending, stop);
    if (!done)
        return std::nullopt;
    return sorted;
}
