// test-journal: the teacher's window over the collected results files.
#include "journal/JournalProgram.h"

int main(int argc, char *argv[])
{
    return runJournal(argc, argv);
}
