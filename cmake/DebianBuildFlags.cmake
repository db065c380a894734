# SPDX-License-Identifier: GPL-3.0-or-later
# The compiler and linker flags Debian builds its packages with, from
# dpkg-buildflags with all hardening on: fortified C library calls, a
# strong stack protector, read-only relocations bound at start (relro,
# bindnow), and source paths written relative to the project, so that the
# programs do not depend on where they were built. Off for the sanitizer and
# fuzz builds, whose instrumentation does not mix with fortified calls, and
# where dpkg-buildflags (Debian package dpkg-dev) is missing.
option(REG_DEBIAN_BUILDFLAGS "Build with the hardening flags of dpkg-buildflags" ON)
find_program(REG_DPKG_BUILDFLAGS dpkg-buildflags)

# The value of FLAG from dpkg-buildflags, as a list, in VARIABLE.
function(reg_debian_buildflag flag variable)
  set(options hardening=+all)
  if(DEFINED ENV{DEB_BUILD_MAINT_OPTIONS})
    set(options "$ENV{DEB_BUILD_MAINT_OPTIONS}")
  endif()
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env "DEB_BUILD_MAINT_OPTIONS=${options}"
            ${REG_DPKG_BUILDFLAGS} --get ${flag}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    OUTPUT_VARIABLE value OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(value UNIX_COMMAND "${value}")
  set(${variable} ${value} PARENT_SCOPE)
endfunction()

# REG_HARDENED tells the package tests whether to expect the hardening.
set(REG_HARDENED OFF)
if(REG_DEBIAN_BUILDFLAGS AND REG_DPKG_BUILDFLAGS AND NOT REG_SANITIZE AND NOT REG_FUZZ)
  set(REG_HARDENED ON)
  reg_debian_buildflag(CPPFLAGS cppflags)
  reg_debian_buildflag(CXXFLAGS cxxflags)
  reg_debian_buildflag(LDFLAGS ldflags)
  add_compile_options(${cppflags} ${cxxflags})
  add_link_options(${ldflags})
endif()
