# The values that differ from product to product. Set them with -D; the code reads shell/BuildSettings.h.

set(NOX_SCRIPT_KEY "" CACHE STRING "The key that packed scripts are enciphered with; random when empty")

if(NOX_SCRIPT_KEY STREQUAL "")
    # Kept, so that a game packed before a rebuild still runs after it.
    set(key_file ${PROJECT_BINARY_DIR}/script.key)
    if(NOT EXISTS ${key_file})
        file(READ /dev/urandom random_key LIMIT 8 HEX)
        file(WRITE ${key_file} ${random_key})
        file(CHMOD ${key_file} PERMISSIONS OWNER_READ OWNER_WRITE)
    endif()
    file(READ ${key_file} NOX_SCRIPT_KEY)
endif()

configure_file(${PROJECT_SOURCE_DIR}/src/shell/BuildSettings.cpp.in ${PROJECT_BINARY_DIR}/BuildSettings.cpp @ONLY)
