# How layers and programs are declared. Sources are found by folder, so a new file needs no edit here.

set(ALL_LAYERS base engine platform game desktop app)

# add_layer(NAME [USES layers...] [LIBRARIES libraries...]) builds src/NAME, and fails when one of its files includes
# a layer that it does not use.
function(add_layer name)
    cmake_parse_arguments(arg "" "" "USES;LIBRARIES" ${ARGN})
    file(GLOB_RECURSE files CONFIGURE_DEPENDS src/${name}/*.cpp src/${name}/*.h)
    list(FILTER files EXCLUDE REGEX "/main\\.cpp$")

    set(forbidden ${ALL_LAYERS})
    list(REMOVE_ITEM forbidden ${name} ${arg_USES})
    list(JOIN forbidden "|" forbidden)
    add_custom_command(
        OUTPUT ${name}.includes-checked
        COMMAND ${PROJECT_SOURCE_DIR}/cmake/check_includes.sh ${PROJECT_SOURCE_DIR}/src/${name} ${forbidden}
        COMMAND ${CMAKE_COMMAND} -E touch ${name}.includes-checked
        DEPENDS ${files}
        COMMENT "Checking the includes of ${name}"
        VERBATIM)

    add_library(${name} OBJECT ${files} ${CMAKE_BINARY_DIR}/precompiled.cpp ${name}.includes-checked)
    target_link_libraries(${name} PRIVATE ${arg_LIBRARIES})
    target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()

# add_program(NAME SOURCES files... LINKS targets...). Layers are linked whole, because templates register themselves.
function(add_program name)
    cmake_parse_arguments(arg "" "" "SOURCES;LINKS" ${ARGN})
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE ${arg_LINKS})
    target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()
