# The figures of the class fixture in tests/summary/ClassesTest.cpp,
# computed independently of the program: psych::alpha for the item-rest
# correlations, the KR-20 formula, and the 27 % index with the records tied
# at a group's cut sharing its last places. Then the class comparison of
# the runs in tests/summary/DirectAnswersTest.cpp, graded by the tests'
# own bands.
#   Rscript tests/summary/class-fixture.R
here <- dirname(sub("^--file=", "", grep("^--file=", commandArgs(FALSE), value = TRUE)))
source(file.path(here, "item-figures.R"))

# test10, variant 1. Class 8А: first attempts, then Петров's retake.
first8A <- c("1111111110", "1111111100", "1111111000", "1110111010", "1101101101", "1000000001",
             "1100110010", "1010101010", "1100100001", "1011000001", "1000011001")
retake8A <- "1111100010"
class8B <- c("1111111111", "1111000000", "0111111100")

figures("8А, first attempts", rows(first8A))
figures("8А, all attempts", rows(first8A, retake8A))
figures("school, all attempts", rows(first8A, retake8A, class8B))

# Which class did better: each test's records of every variant together,
# by class and for the whole school, graded by the test's bands.
grade <- function(right, test) {
  cuts <- if (test == "test10") c(3, 5, 8) else c(8, 13, 17) # the highest right count of «2», «3», «4»
  5 - (right <= cuts[3]) - (right <= cuts[2]) - (right <= cuts[1])
}
ones <- function(marks) sapply(strsplit(marks, ""), function(m) sum(m == "1"))
runs <- rbind(
  data.frame(test = "test10", class = "8А",
             right = ones(c("1111111110", "1100000000", "1111100000", "1111111111", "1110000000"))),
  data.frame(test = "test10", class = "8Б", right = ones(c("1111111000", "1111110000", "1000000000", "1111000000"))),
  data.frame(test = "test20", class = c("8А", "9В", "9В"), right = c(12, 5, 18)))
compare <- function(name, right, test) {
  g <- grade(right, test)
  cat(sprintf("  %-10s records %d, mean right %.2f, «5» %.2f, «4» %.2f, «3» %.2f, «2» %.2f, mean grade %.2f\n",
              name, length(right), mean(right), mean(g == 5), mean(g == 4), mean(g == 3), mean(g == 2), mean(g)))
}
for (test in c("test20", "test10")) {
  cat(sprintf("comparison, %s\n", test))
  of <- runs[runs$test == test, ]
  for (class in unique(of$class))
    compare(class, of$right[of$class == class], test)
  compare("all", of$right, test)
}
