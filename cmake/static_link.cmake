# A static position-independent executable starts without the dynamic
# loader's work and the relocation of the C++ runtime, which would cost more
# than a whole session (bench/run measures it). A plain -static link would
# instead sort the unwind tables of the whole binary at the first exception;
# the program uses no name service, which a static libc lacks. Only where the
# toolchain links it, and never under the sanitizers, whose runtimes are
# shared libraries. The check links with the build's own flags and runs what it
# linked (through the emulator of a build for another processor), as a
# sanitizer given in plain CMAKE_CXX_FLAGS links statically but crashes.
include(CheckCXXSourceRuns)
set(ZELVARONIC_STATIC_PIE OFF)
if(ZELVARONIC_STATIC AND NOT ZELVARONIC_SANITIZE)
  set(CMAKE_REQUIRED_FLAGS "-fPIE")
  set(CMAKE_REQUIRED_LINK_OPTIONS "-static-pie")
  check_cxx_source_runs("#include <string>\nint main() { return static_cast<int>(std::string(\"x\").size()) - 1; }"
                        ZELVARONIC_RUNS_STATIC_PIE)
  unset(CMAKE_REQUIRED_FLAGS)
  unset(CMAKE_REQUIRED_LINK_OPTIONS)
  if(ZELVARONIC_RUNS_STATIC_PIE)
    set(ZELVARONIC_STATIC_PIE ON)
    set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  endif()
endif()

function(zelvaronic_link_statically target)
  if(ZELVARONIC_STATIC_PIE)
    target_link_options(${target} PRIVATE -static-pie)
  endif()
endfunction()
