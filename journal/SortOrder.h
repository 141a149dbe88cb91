#pragma once
// The order of a table's rows sorted by one column as the teacher reads it:
// numbers by value with a missing figure after every one, texts in Russian
// alphabetical order (ё with е, case ignored); rows that compare equal keep
// their order. Made so that it can run on a thread of its own.

#include <QAbstractItemModel>

#include <optional>
#include <stop_token>
#include <vector>

// The rows of `model` in sorted order, each its row in the model; none when
// `stop` was asked for first, which it looks at after each run of rows.
// Reads `role` of each row once, through the model's data().
std::optional<std::vector<int>> sortOrder(const QAbstractItemModel &model, int column, Qt::SortOrder order, int role,
                                          const std::stop_token &stop = {});
