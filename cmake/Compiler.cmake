# How everything is compiled, and the two libraries that every host has.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual -Werror
                    -Wno-missing-field-initializers -ffile-prefix-map=${PROJECT_SOURCE_DIR}/=)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

if(QUILLABY_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()

if(QUILLABY_FUZZ)
    # Every library tells libFuzzer which of its branches an input reached; only the fuzz targets get its main.
    # clang 14 cannot add UndefinedBehaviorSanitizer to that in coroutines, so it is left to the sanitizers' build.
    add_compile_options(-fsanitize=address,fuzzer-no-link -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address)
endif()

add_library(common_libraries INTERFACE)

if(EMSCRIPTEN)
    # -fwasm-exceptions would be faster, but it miscompiles coroutines.
    add_compile_options(-fexceptions -Wno-deprecated-experimental-coroutine)
    add_link_options(-fexceptions)

    # Emscripten gets the header-only libraries through a folder of their own, never the system's C headers.
    set(headers ${PROJECT_BINARY_DIR}/include)
    file(MAKE_DIRECTORY ${headers})
    file(CREATE_LINK /usr/include/fmt ${headers}/fmt SYMBOLIC)
    file(CREATE_LINK /usr/include/nlohmann ${headers}/nlohmann SYMBOLIC)
    target_include_directories(common_libraries SYSTEM INTERFACE ${headers})
    target_compile_definitions(common_libraries INTERFACE FMT_HEADER_ONLY)
else()
    # g++ 12 reports overlaps and bounds that cannot occur inside std::string once it optimises.
    add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)

    find_program(MOLD mold)
    if(MOLD)
        add_link_options(-fuse-ld=mold)
    endif()

    find_package(PkgConfig REQUIRED)
    find_package(fmt REQUIRED)
    find_package(nlohmann_json REQUIRED)
    target_link_libraries(common_libraries INTERFACE fmt::fmt nlohmann_json::nlohmann_json)
endif()
