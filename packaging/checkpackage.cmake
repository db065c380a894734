# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the Debian packages that dpkg-buildpackage made in the folder DEBS
# (./run package): their files and fields, the hardening of their programs,
# and that the debug symbols are in the -dbgsym packages. VERSION: the
# project's.
cmake_policy(VERSION 3.25)
set(OUT ${DEBS}/check)
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})

# Fails unless every file of the list (a pattern) is in the package DEB.
function(expect_files deb)
  execute_process(COMMAND dpkg-deb --contents ${deb} OUTPUT_VARIABLE contents)
  foreach(file ${ARGN})
    if(NOT contents MATCHES " \\./usr/${file}\n")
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

# Fails unless the program inside DEB is stripped as Debian strips and was
# built with Debian's hardening: read-only relocations bound at start,
# fortified C library calls.
function(expect_hardened deb program)
  set(unpacked ${OUT}/unpacked)
  file(REMOVE_RECURSE ${unpacked})
  execute_process(COMMAND dpkg-deb --extract ${deb} ${unpacked} COMMAND_ERROR_IS_FATAL ANY)
  set(file ${unpacked}/usr/bin/${program})
  execute_process(COMMAND readelf --wide --dynamic --program-headers --sections --dyn-syms ${file}
                  OUTPUT_VARIABLE elf COMMAND_ERROR_IS_FATAL ANY)
  foreach(pattern "GNU_RELRO" "\\(BIND_NOW\\)|FLAGS_1[^\n]*NOW" "__[a-z_]+_chk@")
    if(NOT elf MATCHES "${pattern}")
      message(FATAL_ERROR "${program} in ${deb} lacks ${pattern}: not built with dpkg-buildflags")
    endif()
  endforeach()
  if(elf MATCHES " \\.symtab | \\.comment ")
    message(FATAL_ERROR "${program} in ${deb} is not stripped as Debian strips")
  endif()
endfunction()

file(GLOB debs ${DEBS}/*.deb)
set(cli ${DEBS}/regfit_${VERSION}_amd64.deb)
set(gui ${DEBS}/regfit-gui_${VERSION}_amd64.deb)
foreach(deb ${cli} ${gui} ${DEBS}/regfit-dbgsym_${VERSION}_amd64.deb
        ${DEBS}/regfit-gui-dbgsym_${VERSION}_amd64.deb)
  if(NOT deb IN_LIST debs)
    message(FATAL_ERROR "no ${deb}: ${debs}")
  endif()
endforeach()

# The debug information of every program, by its build id.
foreach(package regfit regfit-gui)
  execute_process(COMMAND dpkg-deb --contents ${DEBS}/${package}-dbgsym_${VERSION}_amd64.deb
                  OUTPUT_VARIABLE contents)
  if(NOT contents MATCHES "/usr/lib/debug/\\.build-id/[0-9a-f][0-9a-f]/[0-9a-f]+\\.debug")
    message(FATAL_ERROR "${package}-dbgsym holds no debug information:\n${contents}")
  endif()
endforeach()

expect_files(${cli} bin/regfit share/man/man1/regfit.1.gz share/doc/regfit/copyright
             share/doc/regfit/changelog.gz)
package_field(${cli} Depends depends)
# The command-line tool runs without Qt: the C and C++ runtime libraries
# (and GMP for the exact statistics), nothing else.
set(runtimes "libc6|libgcc-s1|libstdc\\+\\+6|libgmp10")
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

set(files share/doc/regfit-gui/copyright share/doc/regfit-gui/changelog.gz
    share/mime/packages/regfit.xml)
foreach(program polyreg multireg)
  list(APPEND files bin/${program} share/applications/${program}.desktop
       share/icons/hicolor/scalable/apps/${program}.svg share/man/man1/${program}.1.gz
       share/metainfo/[a-z.]+\\.${program}\\.metainfo\\.xml)
endforeach()
expect_files(${gui} ${files})
package_field(${gui} Depends depends)
foreach(pattern libqt6widgets6 libqt6charts6 libqt6gui6 libqt6svg6 libqt6printsupport6 qt6-qpa-plugins
                qt6-svg-plugins)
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

file(REMOVE_RECURSE ${OUT})
