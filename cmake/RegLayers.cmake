# SPDX-License-Identifier: GPL-3.0-or-later
# The code is built in layers, one library per folder. A folder's code
# includes only its own headers and those of the folders its library uses
# (directly or through another), each written with its path from the project
# root; Qt's headers only where the library uses Qt. reg_layer() makes a
# folder's library, and reg_check_layers(), once every folder is known, adds
# a step to the build that refuses any other include, so that an arrow going
# the wrong way stops the build instead of waiting for a review.

# reg_layer(NAME [SOURCES file...] [USES library...]): the library of the
# calling folder, linking USES publicly; without SOURCES, headers only.
function(reg_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;USES")
  if(arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "reg_layer(${name}): unknown arguments ${arg_UNPARSED_ARGUMENTS}")
  endif()
  if(arg_SOURCES)
    add_library(${name} STATIC ${arg_SOURCES})
    target_link_libraries(${name} PUBLIC ${arg_USES})
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${arg_USES})
  endif()
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  set_target_properties(${name} PROPERTIES REG_LAYER_FOLDER ${folder})
  set_property(GLOBAL APPEND PROPERTY REG_LAYERS ${name})
endfunction()

# The folders a target may include, and whether Qt is among them: every
# layer it links, directly or through another library.
function(reg_layer_reach target out_folders out_qt)
  set(folders)
  set(qt NO)
  set(pending ${target})
  set(seen)
  while(pending)
    list(POP_FRONT pending current)
    if(current IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${current})
    if(current MATCHES "^Qt6::")
      set(qt YES)
      continue()
    endif()
    if(NOT TARGET ${current})
      continue()
    endif()
    get_target_property(imported ${current} IMPORTED)
    if(imported)
      continue()
    endif()
    get_target_property(folder ${current} REG_LAYER_FOLDER)
    if(folder)
      list(APPEND folders ${folder})
    endif()
    get_target_property(type ${current} TYPE)
    set(links)
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(links ${current} LINK_LIBRARIES)
    endif()
    get_target_property(interface_links ${current} INTERFACE_LINK_LIBRARIES)
    foreach(link IN LISTS links interface_links)
      if(link AND NOT link MATCHES "NOTFOUND$" AND NOT link MATCHES "\\$<")
        list(APPEND pending ${link})
      endif()
    endforeach()
  endwhile()
  list(REMOVE_DUPLICATES folders)
  set(${out_folders} ${folders} PARENT_SCOPE)
  set(${out_qt} ${qt} PARENT_SCOPE)
endfunction()

# reg_check_layers(FREE folder...): the check of every layer's includes in
# the build (target include_layers); the FREE folders (the tests, the
# benchmarks) may include any layer, but also only from the project root.
# The target include_graph prints the arrows the includes draw.
function(reg_check_layers)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "" "FREE")
  get_property(layers GLOBAL PROPERTY REG_LAYERS)
  set(manifest)
  set(scanned)
  foreach(layer IN LISTS layers)
    get_target_property(folder ${layer} REG_LAYER_FOLDER)
    reg_layer_reach(${layer} reach qt)
    string(REPLACE ";" "," reach "${reach}")
    string(APPEND manifest "${folder}|${reach}|${qt}\n")
    file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.h
         ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    list(APPEND scanned ${sources})
  endforeach()
  foreach(folder IN LISTS arg_FREE)
    string(APPEND manifest "${folder}|*|YES\n")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.h
         ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    list(APPEND scanned ${sources})
  endforeach()
  set(manifest_file ${PROJECT_BINARY_DIR}/layers.txt)
  file(WRITE ${manifest_file}.new "${manifest}")
  file(COPY_FILE ${manifest_file}.new ${manifest_file} ONLY_IF_DIFFERENT)
  list(REMOVE_DUPLICATES scanned)
  set(script ${PROJECT_SOURCE_DIR}/cmake/CheckLayers.cmake)
  set(stamp ${PROJECT_BINARY_DIR}/layers.checked)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR} -DMANIFEST=${manifest_file} -P ${script}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${script} ${manifest_file} ${scanned}
    COMMENT "Checking that every include follows the layers"
    VERBATIM)
  add_custom_target(include_layers ALL DEPENDS ${stamp})
  add_custom_target(include_graph
    COMMAND ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR} -DMANIFEST=${manifest_file} -DGRAPH=ON
            -P ${script}
    VERBATIM)
endfunction()
