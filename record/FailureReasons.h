#pragma once
// What the error box says beside the system's error text where that text
// alone would mislead a student, in the student's words: the same on both
// systems.

// Something of another kind lies under the results file's name, put there
// by a classmate, say.
inline constexpr const char *FolderUnderTheName = "Под этим именем лежит папка, а не файл результатов.";
inline constexpr const char *LinkUnderTheName = "Под этим именем лежит ссылка, а не файл результатов.";
inline constexpr const char *OtherThingUnderTheName = "Под этим именем лежит не обычный файл.";
inline constexpr const char *SecondName = "У файла есть другое имя (жёсткая ссылка).";
// A file this account may not write: another account's, or one made read-only.
inline constexpr const char *WriteProtected =
    "Этот файл нельзя изменять: его создал кто-то другой или он защищён от записи.";
// The working folder was removed while the program ran.
inline constexpr const char *FolderGone = "Папки, в которую записываются результаты, больше нет.";
inline constexpr const char *FileBusy = "Файл занят другой программой.";
inline constexpr const char *FileKeptReplaced = "Файл всё время подменяют.";
