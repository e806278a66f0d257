# What the test suite needs, found once, before any of it is added. A test
# build that lacks a part stops here and names the Debian packages to install
# (tools/deps test installs them all), rather than leaving tests out: a run
# of ctest is the whole suite or nothing.
set(ZELVARONIC_TESTS_MISSING)

find_package(GTest QUIET)
if(NOT GTest_FOUND)
  list(APPEND ZELVARONIC_TESTS_MISSING libgtest-dev)
endif()

# The programs each test runs on the machine that builds, whatever it builds
# for.
find_program(TMUX_EXECUTABLE tmux)
find_program(GROFF_EXECUTABLE groff)
find_package(Python3 COMPONENTS Interpreter QUIET)
foreach(need TMUX_EXECUTABLE:tmux GROFF_EXECUTABLE:groff-base Python3_EXECUTABLE:python3)
  string(REPLACE ":" ";" need "${need}")
  list(GET need 0 variable)
  list(GET need 1 package)
  if(NOT ${variable})
    list(APPEND ZELVARONIC_TESTS_MISSING ${package})
  endif()
endforeach()

# lintian checks the package of the static programs for this machine.
if(ZELVARONIC_STATIC_LINK AND NOT CMAKE_CROSSCOMPILING)
  find_program(LINTIAN_EXECUTABLE lintian)
  if(NOT LINTIAN_EXECUTABLE)
    list(APPEND ZELVARONIC_TESTS_MISSING lintian)
  endif()
endif()

# MPFR is the reference of the transcendental steps, in a build for this
# machine; a build for another processor has the digest test for the same
# bits.
if(NOT CMAKE_CROSSCOMPILING)
  find_path(MPFR_INCLUDE_DIR mpfr.h)
  find_library(MPFR_LIBRARY mpfr)
  find_library(GMP_LIBRARY gmp)
  if(NOT (MPFR_INCLUDE_DIR AND MPFR_LIBRARY AND GMP_LIBRARY))
    list(APPEND ZELVARONIC_TESTS_MISSING libmpfr-dev)
  endif()
endif()

# The page's build and browser tests (in the plain build for this machine,
# see tests/web); its npm packages are checked when the tests run, as
# `npm ci` may come after this.
if(NOT (ZELVARONIC_SANITIZE OR CMAKE_CROSSCOMPILING))
  find_program(EMCMAKE_EXECUTABLE emcmake)
  find_program(NODE_EXECUTABLE node)
  find_program(NPM_EXECUTABLE npm)
  find_program(CHROMIUM_EXECUTABLE NAMES chromium chromium-browser)
  foreach(need EMCMAKE_EXECUTABLE:emscripten NODE_EXECUTABLE:nodejs NPM_EXECUTABLE:npm CHROMIUM_EXECUTABLE:chromium)
    string(REPLACE ":" ";" need "${need}")
    list(GET need 0 variable)
    list(GET need 1 package)
    if(NOT ${variable} AND NOT (package STREQUAL chromium AND DEFINED ENV{ZELVARONIC_CHROMIUM}))
      list(APPEND ZELVARONIC_TESTS_MISSING ${package})
    endif()
  endforeach()
endif()

if(ZELVARONIC_TESTS_MISSING)
  list(JOIN ZELVARONIC_TESTS_MISSING " " missing)
  message(FATAL_ERROR "The tests need these Debian packages, missing here: ${missing}\n"
    "Install them with tools/deps test (or apt-get install ${missing}), "
    "or configure with -DBUILD_TESTING=OFF to build the programs alone.")
endif()
