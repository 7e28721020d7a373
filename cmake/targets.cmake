# How a folder becomes a library, a program or a test suite.

# Every .cpp under the folders, except the entry points.
function(kvr_sources result)
    list(TRANSFORM ARGN APPEND /*.cpp)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARGN})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# kvr_library(<name> FOLDERS <folder>... [PUBLIC <library>...] [PRIVATE <library>...])
function(kvr_library name)
    cmake_parse_arguments(arg "" "" "FOLDERS;PUBLIC;PRIVATE" ${ARGN})
    kvr_sources(sources ${arg_FOLDERS})
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
endfunction()

# kvr_program(<name> <entry point> <library>...)
function(kvr_program name main)
    add_executable(${name} ${main})
    target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()

# kvr_tests(<name> FOLDERS <folder>... LINK <library>... [NEEDS <target>...])
# NEEDS names what the tests run or read: a program, the resources.
function(kvr_tests name)
    cmake_parse_arguments(arg "" "" "FOLDERS;LINK;NEEDS" ${ARGN})
    kvr_sources(sources ${arg_FOLDERS})
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${arg_LINK} kvr_test_support GTest::gmock_main)
    if(arg_NEEDS)
        add_dependencies(${name} ${arg_NEEDS})
    endif()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
endfunction()

# kvr_embed(<target> <function> <pattern>...)
# Compiles the text files under data/ that match into the target. The source that uses them declares
#     std::span<const EmbeddedFile> <function>();   (namespace kvr; see base/embedded_file.h)
function(kvr_embed target function)
    list(TRANSFORM ARGN PREPEND ${PROJECT_SOURCE_DIR}/data/)
    file(GLOB files CONFIGURE_DEPENDS ${ARGN})
    set(output ${CMAKE_CURRENT_BINARY_DIR}/${function}.cpp)
    set(script ${PROJECT_SOURCE_DIR}/cmake/embed.cmake)
    add_custom_command(
        OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -DFUNCTION=${function} "-DFILES=${files}" -DOUTPUT=${output}
                -P ${script}
        DEPENDS ${files} ${script}
        VERBATIM)
    target_sources(${target} PRIVATE ${output})
endfunction()
