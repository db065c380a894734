# SPDX-License-Identifier: GPL-3.0-or-later
# The --version, --help and usage errors of the programs PROGRAMS (paths),
# run with no display in the environment: the texts must not need one.
# VERSION: the project's version.
function(run_program program)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
                          --unset=QT_QPA_PLATFORM ${program} ${ARGN}
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(status ${status} PARENT_SCOPE)
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

foreach(program ${PROGRAMS})
  get_filename_component(name ${program} NAME)

  run_program(${program} --version)
  if(NOT "${status}|${out}|${err}" STREQUAL "0|${name} ${VERSION}\n|")
    message(FATAL_ERROR "${name} --version: ${status}\n${out}\n${err}")
  endif()

  run_program(${program} --help)
  string(FIND "${out}" "usage" at)
  if(NOT (status EQUAL 0 AND at GREATER_EQUAL 0 AND err STREQUAL ""))
    message(FATAL_ERROR "${name} --help: ${status}\n${out}\n${err}")
  endif()

  run_program(${program} --no-such-option)
  string(FIND "${err}" "no-such-option" at)
  if(NOT (status EQUAL 2 AND at GREATER_EQUAL 0 AND out STREQUAL ""))
    message(FATAL_ERROR "${name} --no-such-option: ${status}\n${out}\n${err}")
  endif()
endforeach()
