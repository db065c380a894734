# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian packages of the build folder BUILD_DIR into a fresh OUT
# and checks their files and fields, the hardening of their programs, and
# that packaging the same build again gives the same bytes. VERSION: the
# project's; WINDOWS: whether the window programs were built;
# APPSTREAM_PREFIX: the start of their AppStream ids; HARDENED: whether the
# build used Debian's hardening flags; SANITIZED: whether it is the
# sanitizer build.
cmake_policy(VERSION 3.25)
file(REMOVE_RECURSE ${OUT})

# Packages BUILD_DIR into FOLDER; the packages' paths in VARIABLE.
function(make_packages folder variable)
  execute_process(COMMAND cpack --config ${BUILD_DIR}/CPackConfig.cmake -B ${folder}
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  file(GLOB debs ${folder}/*.deb)
  if(NOT status EQUAL 0 OR NOT debs)
    message(FATAL_ERROR "cpack failed: ${status}\n${out}")
  endif()
  set(${variable} ${debs} PARENT_SCOPE)
endfunction()

# Fails unless every file of the list is in the package DEB.
function(expect_files deb)
  execute_process(COMMAND dpkg-deb --contents ${deb} OUTPUT_VARIABLE contents)
  foreach(file ${ARGN})
    string(FIND "${contents}" " ./usr/${file}\n" at)
    if(at LESS 0)
      message(FATAL_ERROR "not in ${deb}: ${file}\n${contents}")
    endif()
  endforeach()
  if(contents MATCHES "/include/|\\.a\n|_test\n|/bench")
    message(FATAL_ERROR "${deb} holds files of the build:\n${contents}")
  endif()
endfunction()

# The control field FIELD of the package DEB, in VARIABLE.
function(package_field deb field variable)
  execute_process(COMMAND dpkg-deb --field ${deb} ${field} OUTPUT_VARIABLE value
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
  set(${variable} "${value}" PARENT_SCOPE)
endfunction()

# Fails unless the program inside DEB is stripped as Debian strips and, in
# a HARDENED build, was built so: read-only relocations bound at start,
# fortified C library calls.
function(expect_hardened deb program)
  set(unpacked ${OUT}/unpacked)
  file(REMOVE_RECURSE ${unpacked})
  execute_process(COMMAND dpkg-deb --extract ${deb} ${unpacked} COMMAND_ERROR_IS_FATAL ANY)
  set(file ${unpacked}/usr/bin/${program})
  execute_process(COMMAND readelf --wide --dynamic --program-headers --sections --dyn-syms ${file}
                  OUTPUT_VARIABLE elf COMMAND_ERROR_IS_FATAL ANY)
  set(patterns)
  if(HARDENED)
    set(patterns "GNU_RELRO" "\\(BIND_NOW\\)|FLAGS_1[^\n]*NOW" "__[a-z_]+_chk@")
  endif()
  foreach(pattern ${patterns})
    if(NOT elf MATCHES "${pattern}")
      message(FATAL_ERROR "${program} in ${deb} lacks ${pattern}: not built with dpkg-buildflags")
    endif()
  endforeach()
  if(elf MATCHES " \\.symtab | \\.comment ")
    message(FATAL_ERROR "${program} in ${deb} is not stripped as Debian strips")
  endif()
endfunction()

make_packages(${OUT} debs)
set(cli ${OUT}/regfit_${VERSION}_amd64.deb)
set(gui ${OUT}/regfit-gui_${VERSION}_amd64.deb)
if(NOT cli IN_LIST debs)
  message(FATAL_ERROR "no package regfit: ${debs}")
endif()

expect_files(${cli} bin/regfit share/man/man1/regfit.1.gz share/doc/regfit/copyright
             share/doc/regfit/changelog.gz)
package_field(${cli} Depends depends)
# The command-line tool runs without Qt: the C and C++ runtime libraries
# (and GMP for the exact statistics), nothing else; a SANITIZED build needs
# the sanitizers' runtimes too.
set(runtimes "libc6|libgcc-s1|libstdc\\+\\+6|libgmp10")
if(SANITIZED)
  string(APPEND runtimes "|libasan[0-9]+|libubsan[0-9]+")
endif()
string(REPLACE ", " ";" needs "${depends}")
foreach(need ${needs})
  if(NOT need MATCHES "^(${runtimes})( |$)")
    message(FATAL_ERROR "regfit depends on more than the runtime libraries: ${depends}")
  endif()
endforeach()
if(NOT depends MATCHES "libc6" OR NOT depends MATCHES "libstdc\\+\\+6")
  message(FATAL_ERROR "regfit's Depends lacks the runtime libraries: ${depends}")
endif()
expect_hardened(${cli} regfit)

if(WINDOWS)
  if(NOT gui IN_LIST debs)
    message(FATAL_ERROR "no package regfit-gui: ${debs}")
  endif()
  set(files share/doc/regfit-gui/copyright share/doc/regfit-gui/changelog.gz
      share/mime/packages/regfit.xml share/lintian/overrides/regfit-gui)
  foreach(program polyreg multireg)
    list(APPEND files bin/${program} share/applications/${program}.desktop
         share/icons/hicolor/scalable/apps/${program}.svg share/man/man1/${program}.1.gz
         share/metainfo/${APPSTREAM_PREFIX}.${program}.metainfo.xml)
  endforeach()
  expect_files(${gui} ${files})
  package_field(${gui} Depends depends)
  foreach(pattern libqt6widgets6 libqt6charts6 libqt6gui6 libqt6svg6 qt6-qpa-plugins)
    if(NOT depends MATCHES "${pattern}")
      message(FATAL_ERROR "regfit-gui's Depends lacks ${pattern}: ${depends}")
    endif()
  endforeach()
  package_field(${gui} Recommends recommends)
  if(NOT recommends MATCHES "fonts-liberation2")
    message(FATAL_ERROR "regfit-gui does not recommend the windows' font: ${recommends}")
  endif()
  expect_hardened(${gui} polyreg)
  expect_hardened(${gui} multireg)
endif()

# Packaged again a second later, from the same build: the same bytes.
execute_process(COMMAND ${CMAKE_COMMAND} -E sleep 1.1)
make_packages(${OUT}/again again)
foreach(deb ${debs})
  get_filename_component(name ${deb} NAME)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${deb} ${OUT}/again/${name}
                  RESULT_VARIABLE differ)
  if(differ)
    message(FATAL_ERROR "${name} packaged twice from one build differs")
  endif()
endforeach()
file(REMOVE_RECURSE ${OUT}/again ${OUT}/unpacked)
