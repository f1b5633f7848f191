# Packs the release archives from what CPack staged (run by cpack as the
# External generator's script; see Release.cmake). The same commit gives the
# same bytes: every entry carries the commit's time (or SOURCE_DATE_EPOCH when
# set), entries are in byte order of their names, modes are fixed (0755 for
# the programs, 0644 for the text), owners are 0 with no user or group names,
# and neither archive records a build time of its own (zip -X, gzip -n).
# Writes the two archives and SHA256SUMS and hands them back to CPack, which
# copies them beside the build.

function(release_fail what)
  message(FATAL_ERROR "release: ${what}")
endfunction()

function(release_run step)
  execute_process(${ARGN} RESULTS_VARIABLE results ERROR_VARIABLE errors)
  foreach(result IN LISTS results)
    if(NOT result EQUAL 0)
      release_fail("${step} failed (${result}): ${errors}")
    endif()
  endforeach()
endfunction()

# Players get the voice packs with the program.
if(NOT CPACK_QUORBEL_PACKS)
  release_fail("this build carries no voice packs (QUORBEL_PACKS=OFF); a release needs them: configure with -DQUORBEL_PACKS=ON")
endif()

if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(epoch "$ENV{SOURCE_DATE_EPOCH}")
elseif(CPACK_QUORBEL_GIT)
  execute_process(
    COMMAND "${CPACK_QUORBEL_GIT}" -C "${CPACK_QUORBEL_SOURCE_DIR}" log -1 --format=%ct
    OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
endif()
if(NOT epoch MATCHES "^[0-9]+$")
  release_fail("no commit time for the archive entries: build from a git checkout or set SOURCE_DATE_EPOCH")
endif()

foreach(tool zip tar gzip touch)
  find_program(release_${tool} ${tool})
  if(NOT release_${tool})
    release_fail("${tool} is needed to pack the release")
  endif()
endforeach()

# Packs one staged component: README.txt, its program and whatever else was
# installed with them.
function(release_pack component ending program needs)
  set(stage "${CPACK_TEMPORARY_DIRECTORY}/${component}")
  foreach(entry "${program}" README.txt)
    if(NOT EXISTS "${stage}/${entry}")
      release_fail("the ${component} archive has no ${entry}: ${needs}")
    endif()
  endforeach()
  file(GLOB_RECURSE entries LIST_DIRECTORIES false RELATIVE "${stage}" "${stage}/*")
  list(SORT entries)
  file(CHMOD "${stage}/README.txt" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
  file(CHMOD "${stage}/${program}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
       GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

  set(archive "${CPACK_TOPLEVEL_DIRECTORY}/${CPACK_QUORBEL_ARCHIVE_STEM}-${ending}")
  file(REMOVE "${archive}")
  if(ending MATCHES "\\.zip$")
    # zip takes each entry's time from the file, as local time.
    release_run("setting the entry times" COMMAND "${release_touch}" -d "@${epoch}" ${entries}
                WORKING_DIRECTORY "${stage}")
    release_run("zip" COMMAND "${CMAKE_COMMAND}" -E env TZ=UTC
                "${release_zip}" -q -X -D -9 "${archive}" ${entries}
                WORKING_DIRECTORY "${stage}")
  else()
    release_run("tar"
                COMMAND "${release_tar}" --create --format=ustar --owner=0 --group=0 --numeric-owner
                        "--mtime=@${epoch}" --no-recursion ${entries}
                COMMAND "${release_gzip}" -9 -n
                WORKING_DIRECTORY "${stage}" OUTPUT_FILE "${archive}")
  endif()
  set(built ${built} "${archive}" PARENT_SCOPE)
endfunction()

set(built "")
release_pack(windows windows-x64.zip quorbel-filter.exe
             "quorbel-filter.exe is cross-built only with MinGW-w64 (g++-mingw-w64-x86-64-win32)")
release_pack(linux linux-x64.tar.gz quorbel-filter "the native program comes from a Linux x86-64 build")

# In the form `sha256sum -c` reads.
set(sums "")
foreach(archive IN LISTS built)
  file(SHA256 "${archive}" hash)
  get_filename_component(name "${archive}" NAME)
  string(APPEND sums "${hash}  ${name}\n")
endforeach()
file(WRITE "${CPACK_TOPLEVEL_DIRECTORY}/SHA256SUMS" "${sums}")
list(APPEND built "${CPACK_TOPLEVEL_DIRECTORY}/SHA256SUMS")

set(CPACK_EXTERNAL_BUILT_PACKAGES ${built})
