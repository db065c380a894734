# SPDX-License-Identifier: GPL-3.0-or-later
# The one way a test is registered, for every kind the suite has.
#
#   reg_add_test(NAME
#                [SOURCES file...] [LIBRARIES library...] [DEFINITIONS definition...]
#                [GTEST] [PREFIX text]
#                [COMMAND program argument...]
#                [ENVIRONMENT variable=value...]
#                [PROPERTIES property value...])
#
# SOURCES builds the test program NAME from them, with tests/support on its
# include path. A GTEST program is registered case by case through
# GoogleTest's discovery, each name starting with PREFIX. Any other test is
# the one test NAME, running COMMAND, or the program NAME without one. Tests
# that are not GoogleTest programs run on Qt's offscreen platform, so that no
# test needs a display. Every test sees only the fonts below. Nothing is
# registered with BUILD_TESTING off.

# The windows and the charts measure their texts, so the tests see only the
# Liberation fonts (Debian package fonts-liberation2, which ./run installs),
# whatever else the machine has or lacks: a text is as wide everywhere.
if(BUILD_TESTING AND REG_WINDOWS)
  find_path(REG_TEST_FONT_DIR LiberationSans-Regular.ttf
            PATHS /usr/share/fonts/truetype/liberation2 /usr/share/fonts/truetype/liberation
            NO_DEFAULT_PATH DOC "Folder of the Liberation fonts, the only fonts the tests see")
  if(NOT REG_TEST_FONT_DIR)
    message(FATAL_ERROR "The window tests need the Liberation fonts "
                        "(Debian package fonts-liberation2); ./run test installs them.")
  endif()
  set(REG_TEST_FONT_CACHE ${PROJECT_BINARY_DIR}/test-fonts/cache)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/testfonts.conf.in
                 ${PROJECT_BINARY_DIR}/test-fonts/fonts.conf @ONLY)
  set(REG_TEST_FONTS FONTCONFIG_FILE=${PROJECT_BINARY_DIR}/test-fonts/fonts.conf)
endif()

function(reg_add_test name)
  if(NOT BUILD_TESTING)
    return()
  endif()
  cmake_parse_arguments(PARSE_ARGV 1 arg "GTEST" "PREFIX"
                        "SOURCES;LIBRARIES;DEFINITIONS;COMMAND;ENVIRONMENT;PROPERTIES")
  if(arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "reg_add_test(${name}): unknown arguments ${arg_UNPARSED_ARGUMENTS}")
  endif()
  if(arg_SOURCES)
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE ${arg_LIBRARIES})
    target_compile_definitions(${name} PRIVATE ${arg_DEFINITIONS})
  endif()
  if(arg_GTEST)
    set(properties ${arg_PROPERTIES})
    set(environment ${REG_TEST_FONTS} ${arg_ENVIRONMENT})
    if(environment)
      list(APPEND properties ENVIRONMENT "${environment}")
    endif()
    # TEST_PREFIX only when there is one: CMake 3.31 warns of an empty one.
    set(prefix)
    if(arg_PREFIX)
      set(prefix TEST_PREFIX ${arg_PREFIX})
    endif()
    gtest_discover_tests(${name} ${prefix} NO_PRETTY_VALUES PROPERTIES ${properties})
    return()
  endif()
  if(NOT arg_COMMAND)
    set(arg_COMMAND ${name})
  endif()
  # Settings the programs keep (the recent files) go to the build folder,
  # not to the user's.
  set(environment QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME=${PROJECT_BINARY_DIR}/test-settings
      ${REG_TEST_FONTS} ${arg_ENVIRONMENT})
  add_test(NAME ${name} COMMAND ${arg_COMMAND})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environment}" ${arg_PROPERTIES})
endfunction()
