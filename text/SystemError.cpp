#include "text/SystemError.h"

#include <array>
#include <utility>

namespace {

using std::errc;

constexpr std::array<std::pair<errc, const char *>, 17> Reasons = {{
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
}};

} // namespace

std::string systemErrorText(std::error_code error)
{
    const std::error_condition condition = error.default_error_condition();
    const char *words = "системная ошибка";
    for (const auto &[code, text] : Reasons)
        if (condition == code)
            words = text;
    return std::string(words) + " (код " + std::to_string(error.value()) + ")";
}

std::string systemErrorText(int errnoValue)
{
    return systemErrorText(std::error_code(errnoValue, std::generic_category()));
}
