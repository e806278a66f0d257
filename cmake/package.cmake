# `cpack -G DEB` in the build directory makes the Debian package. A static
# program needs no shared library at all; otherwise dpkg-shlibdeps reads the
# real dependencies off the binary.
set(CPACK_PACKAGE_CONTACT "Zelvaronic maintainers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Heat-exchanger sizing exercise for engineering students, in a text terminal")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
find_program(DPKG_SHLIBDEPS dpkg-shlibdeps)
if(NOT ZELVARONIC_STATIC_PIE AND DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
endif()
include(CPack)
