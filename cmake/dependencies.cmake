# The system libraries, all listed in scripts/packages.txt.

find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
# Debian builds its fmt with g++, which names one template instance differently from clang, so a
# clang build cannot link against the library; it compiles fmt from its headers instead.
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    add_library(kvr::fmt ALIAS fmt::fmt-header-only)
else()
    add_library(kvr::fmt ALIAS fmt::fmt)
endif()
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
# Header-only: Asio and Beast, for the server's HTTP.
find_package(Boost 1.74 REQUIRED)

# Each becomes the target PkgConfig::<name>.
foreach(name cairo cpp-httplib espeak-ng freetype2 glesv2 libcrypto libcurl libsecret-1
        libutf8proc sdl2 sqlite3 stb zlib)
    pkg_check_modules(${name} REQUIRED QUIET IMPORTED_TARGET ${name})
endforeach()

find_library(TINYGLTF_LIBRARY tinygltf REQUIRED)
