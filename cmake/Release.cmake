# The release a player downloads, target `package` (CPack), from one build:
#   quorbel-filter-<version>-windows-x64.zip     quorbel-filter.exe, README.txt
#   quorbel-filter-<version>-linux-x64.tar.gz    quorbel-filter, README.txt
#   SHA256SUMS                                   both archives
# written into the build tree's top folder. <version> is the one in project().
#
# CPack installs each half as a component into its staging folder (the
# External generator); release-archives.cmake then packs them. CPack's own
# archive writers take entries in directory-listing order and record the
# builder's user and group, so two builds would not give the same bytes.

include(ExternalProject)
find_package(Git QUIET)

set(release_readme "${CMAKE_BINARY_DIR}/release/README.txt")
# Windows line ends: players open it in Notepad.
configure_file("${CMAKE_CURRENT_LIST_DIR}/release-readme.txt.in" "${release_readme}"
               @ONLY NEWLINE_STYLE CRLF)

# The native program only where it is the archive's platform.
if(TARGET quorbel-filter AND CMAKE_SYSTEM_NAME STREQUAL "Linux"
   AND CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64)$")
  install(TARGETS quorbel-filter RUNTIME DESTINATION . COMPONENT linux EXCLUDE_FROM_ALL)
  install(FILES "${release_readme}" DESTINATION . COMPONENT linux EXCLUDE_FROM_ALL)
endif()
if(TARGET launcher_win32)
  ExternalProject_Get_Property(launcher_win32 BINARY_DIR)
  install(PROGRAMS "${BINARY_DIR}/quorbel-filter.exe" DESTINATION . COMPONENT windows EXCLUDE_FROM_ALL)
  unset(BINARY_DIR)
  install(FILES "${release_readme}" DESTINATION . COMPONENT windows EXCLUDE_FROM_ALL)
endif()

set(CPACK_PACKAGE_NAME quorbel-filter)
set(CPACK_PACKAGE_VENDOR QUORBEL)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_GENERATOR External)
set(CPACK_EXTERNAL_ENABLE_STAGING ON)
set(CPACK_EXTERNAL_PACKAGE_SCRIPT "${CMAKE_CURRENT_LIST_DIR}/release-archives.cmake")
set(CPACK_COMPONENTS_ALL windows linux)
set(CPACK_STRIP_FILES ON)
# Names CPack's own component list (a .json beside the archives).
set(CPACK_PACKAGE_FILE_NAME "quorbel-filter-${PROJECT_VERSION}-components")
# Read by release-archives.cmake.
set(CPACK_QUORBEL_ARCHIVE_STEM "quorbel-filter-${PROJECT_VERSION}")
set(CPACK_QUORBEL_SOURCE_DIR "${CMAKE_SOURCE_DIR}")
set(CPACK_QUORBEL_GIT "${GIT_EXECUTABLE}")
set(CPACK_QUORBEL_PACKS "${QUORBEL_PACKS}")
# `package_source` (which include(CPack) adds too) leaves out what git ignores.
set(CPACK_SOURCE_IGNORE_FILES "/[.]git(/|$)" "/build/" "/build-[^/]*/" "/node_modules/" "/tests/artifacts/")
include(CPack)
