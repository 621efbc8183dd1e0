# nox_library(NAME FOLDERS folder... [PUBLIC library...] [PRIVATE library...])
#
# Makes the static library nox_NAME of the sources in the given folders of src/. Its include path holds
# links to those folders and nothing else, so including a header of a library that is not linked fails.
function(nox_library name)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "FOLDERS;PUBLIC;PRIVATE")
    set(include_root ${PROJECT_BINARY_DIR}/include/${name})
    add_library(nox_${name} STATIC)
    foreach(folder IN LISTS ARG_FOLDERS)
        file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp)
        list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
        target_sources(nox_${name} PRIVATE ${sources})
        cmake_path(GET folder PARENT_PATH parent)
        file(MAKE_DIRECTORY ${include_root}/${parent})
        file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${include_root}/${folder} SYMBOLIC)
    endforeach()
    target_include_directories(nox_${name} PUBLIC ${include_root})
    target_link_libraries(nox_${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
endfunction()
