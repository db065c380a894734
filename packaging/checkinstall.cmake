# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build folder BUILD_DIR, stripped as ./run install does, into
# a fresh PREFIX and checks that every file arrived under BINDIR, DATADIR
# and MANDIR (relative to PREFIX) and nothing else did (what only a Debian
# package holds is debian/'s), that the programs lost their symbols, and
# that the desktop entries and MIME types claim only the programs' own data
# files; WINDOWS tells whether the window programs were built,
# APPSTREAM_PREFIX starts the AppStream ids.
cmake_policy(VERSION 3.25)
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX} --strip
                RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${status}")
endif()

set(expected ${BINDIR}/regfit ${MANDIR}/man1/regfit.1.gz)
set(programs regfit)
if(WINDOWS)
  list(APPEND expected ${DATADIR}/mime/packages/regfit.xml)
  foreach(program polyreg multireg)
    list(APPEND expected ${BINDIR}/${program}
         ${DATADIR}/applications/${program}.desktop
         ${DATADIR}/icons/hicolor/scalable/apps/${program}.svg
         ${MANDIR}/man1/${program}.1.gz
         ${DATADIR}/metainfo/${APPSTREAM_PREFIX}.${program}.metainfo.xml)
  endforeach()
  list(APPEND programs polyreg multireg)
endif()
file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE ${PREFIX} ${PREFIX}/*)
foreach(file ${expected})
  if(NOT file IN_LIST installed)
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()
foreach(file ${installed})
  if(NOT file IN_LIST expected)
    message(FATAL_ERROR "installed, but not one of the programs' files: ${file}")
  endif()
endforeach()
execute_process(COMMAND ${PREFIX}/${BINDIR}/regfit --help
                RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the installed regfit --help failed: ${status}")
endif()
foreach(program ${programs})
  execute_process(COMMAND readelf --wide --sections ${PREFIX}/${BINDIR}/${program}
                  OUTPUT_VARIABLE sections COMMAND_ERROR_IS_FATAL ANY)
  if(sections MATCHES " \\.symtab ")
    message(FATAL_ERROR "installed unstripped: ${program}")
  endif()
endforeach()

if(WINDOWS)
  # Which programs the desktop's database offers for which types: only the
  # programs' own types, so that no text file becomes theirs by default.
  find_program(update_desktop_database update-desktop-database)
  if(update_desktop_database)
    set(applications ${PREFIX}/${DATADIR}/applications)
    execute_process(COMMAND ${update_desktop_database} ${applications} COMMAND_ERROR_IS_FATAL ANY)
    file(READ ${applications}/mimeinfo.cache cache)
    foreach(line "application/x-regfit-points=polyreg.desktop;"
                 "application/x-regfit-table=multireg.desktop;")
      string(FIND "${cache}" "\n${line}\n" at)
      if(at LESS 0)
        message(FATAL_ERROR "the desktop database lacks ${line}:\n${cache}")
      endif()
    endforeach()
    if(cache MATCHES "\ntext/")
      message(FATAL_ERROR "the programs claim text files:\n${cache}")
    endif()
  endif()
  # The MIME types themselves, as the shared MIME database reads them.
  find_program(update_mime_database update-mime-database)
  if(update_mime_database)
    set(mime ${PREFIX}/${DATADIR}/mime)
    execute_process(COMMAND ${update_mime_database} ${mime} RESULT_VARIABLE status
                    OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(NOT status EQUAL 0 OR out MATCHES "[Ww]arning|[Ee]rror")
      message(FATAL_ERROR "update-mime-database refused the MIME types:\n${out}")
    endif()
    file(READ ${mime}/subclasses subclasses)
    file(READ ${mime}/globs2 globs)
    foreach(type points:polyreg table:multireg)
      string(REPLACE ":" ";" parts ${type})
      list(GET parts 0 kind)
      list(GET parts 1 extension)
      if(NOT subclasses MATCHES "application/x-regfit-${kind} text/plain"
         OR NOT globs MATCHES ":application/x-regfit-${kind}:\\*\\.${extension}\n")
        message(FATAL_ERROR "application/x-regfit-${kind} is not a text file *.${extension}:\n"
                            "${subclasses}\n${globs}")
      endif()
    endforeach()
  endif()
endif()
file(REMOVE_RECURSE ${PREFIX})
