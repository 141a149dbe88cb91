# The figures of the teacher's own test in tests/summary/OwnTestsTest.cpp,
# computed independently of the program: psych::alpha for the item-rest
# correlations (r.drop), the KR-20 formula with its SEM, and the 27 % index
# with the records tied at a group's cut sharing its last places.
#   Rscript tests/summary/own-test-fixture.R
here <- dirname(sub("^--file=", "", grep("^--file=", commandArgs(FALSE), value = TRUE)))
source(file.path(here, "item-figures.R"))

# «Дроби», variant «Осень»: twelve runs of six questions.
autumn <- c("111111", "111110", "111100", "110110", "101101", "100011",
            "011010", "110000", "100100", "010001", "000011", "100000")
figures("Дроби, Осень", rows(autumn))
