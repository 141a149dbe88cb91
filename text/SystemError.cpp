/*
 * Turns a system error into a short Russian phrase followed by its number. An errno value is first
 * wrapped as a generic-category error code; each code is then reduced to a portable condition, and
 * that condition is looked up in a table of phrases. The number shown is the one passed in, not
 * the condition's.
 */
#include "text/SystemError.h"

#include <array>
#include <utility>

namespace {

using std::errc;

// The size must equal the number of rows: a larger one leaves an entry of value 0 with a null
// text, which error 0 would match.
constexpr std::array<std::pair<errc, const char *>, 18> Reasons = {{
    {errc::no_such_file_or_directory, "нет такого файла или папки"},
    {errc::permission_denied, "нет доступа"},
    {errc::operation_not_permitted, "действие запрещено"},
    {errc::is_a_directory, "это папка"},
    {errc::not_a_directory, "часть пути — не папка"},
    {errc::no_space_on_device, "на диске нет места"},
    {errc::read_only_file_system, "диск только для чтения"},
    {errc::file_exists, "файл уже есть"},
    {errc::filename_too_long, "слишком длинное имя"},
    {errc::too_many_files_open, "открыто слишком много файлов"},
    {errc::too_many_files_open_in_system, "в системе открыто слишком много файлов"},
    {errc::io_error, "ошибка ввода-вывода"},
    {errc::too_many_symbolic_link_levels, "слишком много ссылок подряд"},
    {errc::device_or_resource_busy, "файл или устройство занято"},
    {errc::file_too_large, "файл слишком велик"},
    {errc::not_enough_memory, "не хватает памяти"},
    {errc::invalid_argument, "недопустимое имя или значение"},
    {errc::bad_file_descriptor, "закрыт или не открыт для записи"}, // a standard output closed
}};

// Windows' own codes of the same reasons, as GetLastError gives them.
constexpr std::array<std::pair<int, errc>, 12> WindowsCodes = {{
    {2, errc::no_such_file_or_directory},   // ERROR_FILE_NOT_FOUND
    {3, errc::no_such_file_or_directory},   // ERROR_PATH_NOT_FOUND
    {5, errc::permission_denied},           // ERROR_ACCESS_DENIED
    {19, errc::read_only_file_system},      // ERROR_WRITE_PROTECT
    {32, errc::device_or_resource_busy},    // ERROR_SHARING_VIOLATION
    {33, errc::device_or_resource_busy},    // ERROR_LOCK_VIOLATION
    {39, errc::no_space_on_device},         // ERROR_HANDLE_DISK_FULL
    {80, errc::file_exists},                // ERROR_FILE_EXISTS
    {112, errc::no_space_on_device},        // ERROR_DISK_FULL
    {123, errc::invalid_argument},          // ERROR_INVALID_NAME
    {183, errc::file_exists},               // ERROR_ALREADY_EXISTS
    {206, errc::filename_too_long},         // ERROR_FILENAME_EXCED_RANGE
}};

std::error_condition conditionOf(std::error_code error)
{
#ifdef _WIN32
    // The category decides how a number reads: 5 is access denied among Windows' codes but an
    // input-output error as an errno, so errno values must not go through this table.
    if (error.category() == std::system_category())
        for (const auto &[code, condition] : WindowsCodes)
            if (error.value() == code)
                return std::make_error_condition(condition);
#endif
    // Codes the table lacks, and errno values, get the standard library's own mapping.
    return error.default_error_condition();
}

} // namespace

std::string systemErrorText(std::error_code error)
{
    const std::error_condition condition = conditionOf(error);
    const char *words = "системная ошибка";
    // The conditions in the table differ, so at most one row matches; with none, the general words
    // stay, as for value 0.
    for (const auto &[code, text] : Reasons)
        if (condition == code)
            words = text;
    // Windows' code 32 thus reads "файл или устройство занято (код 32)", though it matched as
    // device_or_resource_busy.
    return std::string(words) + " (код " + std::to_string(error.value()) + ")";
}

std::string systemErrorText(int errnoValue)
{
    return systemErrorText(std::error_code(errnoValue, std::generic_category()));
}
