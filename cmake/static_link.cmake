# A static executable starts without the dynamic loader's work and the
# relocation of the C++ runtime, which would cost more than a whole session
# (bench/run measures it). It is not position-independent either: a static
# PIE relocates itself at every start, which costs more than the program's
# first screen. What that gives up: the image has a fixed address (the stack,
# the heap and the mappings stay random), and the first exception of a run
# (a fault report) sorts the unwind tables once, about two milliseconds. The
# program uses no name service, which a static libc lacks. Only where the
# toolchain links it, and never under the sanitizers, whose runtimes are
# shared libraries. The check links with the build's own flags and runs what it
# linked (through the emulator of a build for another processor), as a
# sanitizer given in plain CMAKE_CXX_FLAGS links statically but crashes.
include(CheckCXXSourceRuns)
set(ZELVARONIC_STATIC_LINK OFF)
if(ZELVARONIC_STATIC AND NOT ZELVARONIC_SANITIZE)
  set(CMAKE_REQUIRED_LINK_OPTIONS "-static")
  check_cxx_source_runs("#include <string>\nint main() { return static_cast<int>(std::string(\"x\").size()) - 1; }"
                        ZELVARONIC_RUNS_STATIC)
  unset(CMAKE_REQUIRED_LINK_OPTIONS)
  if(ZELVARONIC_RUNS_STATIC)
    set(ZELVARONIC_STATIC_LINK ON)
  endif()
endif()

function(zelvaronic_link_statically target)
  if(ZELVARONIC_STATIC_LINK)
    target_link_options(${target} PRIVATE -static)
  endif()
endfunction()
