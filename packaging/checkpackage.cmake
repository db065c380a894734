# Builds the Debian package of the build folder BUILD_DIR into a fresh OUT
# and checks its files and its fields. VERSION: the project's; WINDOWS:
# whether the window programs were built; APPSTREAM_PREFIX: the start of
# their AppStream ids.
file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND cpack --config ${BUILD_DIR}/CPackConfig.cmake -B ${OUT}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
file(GLOB deb ${OUT}/*.deb)
if(NOT status EQUAL 0 OR NOT deb)
  message(FATAL_ERROR "cpack failed: ${status}\n${out}")
endif()

execute_process(COMMAND dpkg-deb --contents ${deb} OUTPUT_VARIABLE contents)
set(expected ./usr/bin/regfit ./usr/share/man/man1/regfit.1.gz
    ./usr/share/doc/regfit/copyright ./usr/share/doc/regfit/changelog.gz)
if(WINDOWS)
  foreach(program polyreg multireg)
    list(APPEND expected ./usr/bin/${program} ./usr/share/applications/${program}.desktop
         ./usr/share/icons/hicolor/scalable/apps/${program}.svg
         ./usr/share/man/man1/${program}.1.gz
         ./usr/share/metainfo/${APPSTREAM_PREFIX}.${program}.metainfo.xml)
  endforeach()
endif()
foreach(file ${expected})
  string(FIND "${contents}" " ${file}\n" at)
  if(at LESS 0)
    message(FATAL_ERROR "not in the package: ${file}\n${contents}")
  endif()
endforeach()
if(contents MATCHES "/include/|\\.a\n|_test\n|/bench")
  message(FATAL_ERROR "the package holds files of the build:\n${contents}")
endif()

execute_process(COMMAND dpkg-deb --field ${deb} Package Version Depends OUTPUT_VARIABLE fields)
set(needed "Package: regfit" "Version: ${VERSION}\n" "Depends: .*libc6" "libstdc\\+\\+6")
if(WINDOWS)
  list(APPEND needed libqt6widgets6 libqt6charts6 libqt6gui6 qt6-qpa-plugins)
endif()
foreach(pattern ${needed})
  if(NOT fields MATCHES "${pattern}")
    message(FATAL_ERROR "the package's fields lack ${pattern}:\n${fields}")
  endif()
endforeach()
