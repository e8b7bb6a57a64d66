# Targets find their own sources, so adding a file never means editing a list.

# Gives a target every source below the directories. The files of one directory are compiled as one unit, which
# parses the shared headers once and makes a cold build several times faster.
function(quillaby_sources target)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${patterns})
    foreach(source IN LISTS sources)
        cmake_path(GET source PARENT_PATH directory)
        string(MAKE_C_IDENTIFIER "${directory}_unit" group)
        set_source_files_properties(${source} PROPERTIES UNITY_GROUP ${group})
    endforeach()
    target_sources(${target} PRIVATE ${sources})
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
endfunction()

# A static library made of a directory, linked to the libraries that follow.
function(quillaby_library target directory)
    add_library(${target} STATIC)
    quillaby_sources(${target} ${directory})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC ${ARGN})
endfunction()

# A program in bin/ made of a directory, linked to the libraries that follow.
function(quillaby_program target directory)
    add_executable(${target})
    quillaby_sources(${target} ${directory})
    target_link_libraries(${target} PRIVATE ${ARGN})
endfunction()
