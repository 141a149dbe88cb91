# The item analysis figures of a matrix of runs (a row a run, a column a
# question, 1 for right), computed independently of the program, for the
# fixtures' scripts beside this one.

suppressMessages(library(psych))

rows <- function(...) do.call(rbind, lapply(c(...), function(m) as.integer(strsplit(m, "")[[1]])))

# Each run's share in the top (or bottom) group of g runs: those tied at
# the cut share the places left.
weights <- function(totals, g, top) {
  key <- if (top) -totals else totals
  cut <- sort(key)[g]
  beyond <- sum(key < cut)
  ifelse(key < cut, 1, ifelse(key == cut, (g - beyond) / sum(key == cut), 0))
}

figures <- function(name, x) {
  n <- nrow(x); k <- ncol(x)
  total <- rowSums(x)
  p <- colMeans(x)
  kr20 <- k / (k - 1) * (1 - sum(p * (1 - p)) / (var(total) * (n - 1) / n))
  sem <- sd(total) * sqrt(1 - kr20)
  g <- max(1, round(0.27 * n))
  upper <- colSums(x * weights(total, g, TRUE)) / g
  lower <- colSums(x * weights(total, g, FALSE)) / g
  varying <- apply(x, 2, var) > 0
  r.drop <- rep(NA, k)
  r.drop[varying] <- suppressWarnings(alpha(x[, varying], check.keys = FALSE, warnings = FALSE))$item.stats$r.drop
  cat(sprintf("%s: records %d, mean %.2f, SD %.2f, KR-20 %.2f, SEM %.2f, group %d\n",
              name, n, mean(total), sd(total), kr20, sem, g))
  cat("  share right ", sprintf("%.2f", p), "\n")
  cat("  item-rest   ", ifelse(is.na(r.drop), "—", sprintf("%.2f", r.drop)), "\n")
  cat("  27 % index  ", sprintf("%.2f", upper - lower), "\n")
}
