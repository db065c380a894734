# SPDX-License-Identifier: GPL-3.0-or-later
# Fails unless every program of PROGRAMS (paths) was built with Debian's
# hardening: read-only relocations bound at start, fortified C library calls.
cmake_policy(VERSION 3.25)
foreach(program ${PROGRAMS})
  execute_process(COMMAND readelf --wide --dynamic --program-headers --dyn-syms ${program}
                  OUTPUT_VARIABLE elf COMMAND_ERROR_IS_FATAL ANY)
  foreach(pattern "GNU_RELRO" "\\(BIND_NOW\\)|FLAGS_1[^\n]*NOW" "__[a-z_]+_chk@")
    if(NOT elf MATCHES "${pattern}")
      message(FATAL_ERROR "${program} lacks ${pattern}: not built with dpkg-buildflags")
    endif()
  endforeach()
endforeach()
