# Installs the build folder BUILD_DIR into a fresh PREFIX and checks that
# every file arrived under BINDIR, DATADIR and MANDIR (relative to PREFIX);
# WINDOWS tells whether the window programs were built, APPSTREAM_PREFIX
# starts the AppStream ids.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${status}")
endif()

set(expected ${BINDIR}/regfit ${MANDIR}/man1/regfit.1.gz ${DATADIR}/doc/regfit/copyright
    ${DATADIR}/doc/regfit/changelog.gz)
if(WINDOWS)
  foreach(program polyreg multireg)
    list(APPEND expected ${BINDIR}/${program}
         ${DATADIR}/applications/${program}.desktop
         ${DATADIR}/icons/hicolor/scalable/apps/${program}.svg
         ${MANDIR}/man1/${program}.1.gz
         ${DATADIR}/metainfo/${APPSTREAM_PREFIX}.${program}.metainfo.xml)
  endforeach()
endif()
foreach(file ${expected})
  if(NOT EXISTS ${PREFIX}/${file})
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()
execute_process(COMMAND ${PREFIX}/${BINDIR}/regfit --help
                RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the installed regfit --help failed: ${status}")
endif()
file(REMOVE_RECURSE ${PREFIX})
