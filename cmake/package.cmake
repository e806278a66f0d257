# `cpack -G DEB` in the build directory makes the Debian package, to the
# standard lintian checks (tests/package). The programs are linked
# statically, so the package depends on no other
# package at all; only a build that links them dynamically (the sanitizers',
# say) lets dpkg-shlibdeps read the shared libraries off the binaries.
set(CPACK_PACKAGE_CONTACT "Zelvaronic maintainers <maintainers@zelvaronic.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "heat-exchanger sizing exercise for engineering students")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "zelvaronic is a full-screen, 80 x 25 colour text-mode course exercise: it
turns a student's school number into a water-to-water shell-and-tube heat
exchanger problem and sizes the exchanger step by step, in Turkish screens.

zelvaronic-key gives the instructor every value of every student's exercise
at once, as a table, CSV or JSON, and draws a design's temperatures as SVG.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
find_program(DPKG_SHLIBDEPS dpkg-shlibdeps)
if(NOT ZELVARONIC_STATIC_LINK AND DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
endif()

# The copyright file and the changelog every Debian package carries in its
# documentation folder, the changelog compressed as the man pages are.
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
set(changelog ${PROJECT_BINARY_DIR}/packaging/changelog.gz)
add_custom_command(OUTPUT ${changelog}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/packaging
  COMMAND gzip -9nc ${PROJECT_SOURCE_DIR}/packaging/changelog > ${changelog}
  DEPENDS ${PROJECT_SOURCE_DIR}/packaging/changelog
  VERBATIM)
add_custom_target(zelvaronic_changelog ALL DEPENDS ${changelog})
install(FILES ${changelog} DESTINATION ${CMAKE_INSTALL_DOCDIR})
# What lintian must not take for a fault, each with its reason.
if(ZELVARONIC_STATIC_LINK)
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/lintian-overrides
    DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME zelvaronic)
endif()
include(CPack)
