# SPDX-License-Identifier: GPL-3.0-or-later
# Run by cpack on the files about to be packaged: the programs stripped as
# Debian's dh_strip does, of their symbols and of the compiler's notes.
file(GLOB_RECURSE staged LIST_DIRECTORIES false "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
list(FILTER staged INCLUDE REGEX "/usr/bin/[^/]+$")
foreach(program ${staged})
  execute_process(COMMAND ${CPACK_REG_STRIP} --remove-section=.comment --remove-section=.note
                          ${program} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
