# Settings of the browser build, read with `cmake -C` before the project
# (web/build does this). Every library throws or passes on exceptions, and
# needs the standard-library pieces Debian's emscripten lacks. Optimised as
# one program at link time: the WebAssembly is an eighth smaller (bench/web).
set(CMAKE_CXX_FLAGS "-flto -fexceptions -include ${CMAKE_CURRENT_LIST_DIR}/std_compat.hpp" CACHE STRING "")
set(CMAKE_BUILD_TYPE Release CACHE STRING "")
# Optimised for size: the page's WebAssembly is a fifth smaller to fetch and
# to compile, and its keys answer as fast (bench/web).
set(CMAKE_CXX_FLAGS_RELEASE "-Oz -DNDEBUG" CACHE STRING "")
set(BUILD_TESTING OFF CACHE BOOL "")
set(ZELVARONIC_STATIC OFF CACHE BOOL "")
