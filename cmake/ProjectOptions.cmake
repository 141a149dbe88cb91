# Warnings and hardening for every target of the project, as one INTERFACE
# target each links: `target_link_libraries(x PRIVATE project_options)`.
add_library(project_options INTERFACE)
target_compile_options(project_options INTERFACE -Wall -Wextra -Wpedantic
    # The same bytes from any folder: no absolute path is compiled in.
    -ffile-prefix-map=${CMAKE_SOURCE_DIR}=. -ffile-prefix-map=${CMAKE_BINARY_DIR}=build)

if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
    # The hardening Debian builds its own packages with; FORTIFY needs the
    # optimiser and warns without it.
    set(CMAKE_POSITION_INDEPENDENT_CODE ON)
    include(CheckPIESupported)
    check_pie_supported()
    target_compile_options(project_options INTERFACE
        -fstack-protector-strong -fstack-clash-protection -Wformat -Werror=format-security
        $<$<NOT:$<CONFIG:Debug>>:-D_FORTIFY_SOURCE=2>)
    target_link_options(project_options INTERFACE -Wl,-z,relro -Wl,-z,now)
endif()

# Windows programs need no runtime DLLs beside them, and ship stripped.
if(MINGW)
    target_link_options(project_options INTERFACE -static -s -Wl,--no-insert-timestamp) # no link time in the headers
endif()

if(ENABLE_SANITIZERS)
    target_compile_options(project_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer)
    target_link_options(project_options INTERFACE -fsanitize=address,undefined)
endif()
