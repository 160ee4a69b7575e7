# Fails when a source file includes a header of a higher layer.
# Run as a build step: cmake -DSOURCE_DIR=<root> -P CheckLayers.cmake
#
# Layers from the bottom up; a file belongs to the longest prefix that
# matches its path, and may include headers of its own layer or below.
# Calls that must run up the layers go through an interface declared in
# the lower layer (README, "Named calls that run up the layers"), so no
# include ever needs to run up.
set(layers
  "platform/=1"
  "core/StopRecord.h=2" "core/FareTable.=2" "core/FareTableFile.=2"
  "companion/plugin/=2"
  # The fare table tool and the plug-in tool link only the fare-table and
  # plug-in libraries, so they include nothing above them.
  "tools/hy3/=2" "tools/4sp/=2"
  "companion/=3" "sound/=3"
  # Routes from open data: the program's side of the hy3 tool's import.
  "opendata/=3"
  "widgets/=4"
  "ticket/=5"
  "settings/=6"
  "core/=7"
  "panel/=8"
  "remote/=9"
  "app/=10" "tools/=10")

function(layer_of path out)
  set(best_len 0)
  set(best "")
  foreach(entry IN LISTS layers)
    string(REGEX MATCH "^(.*)=([0-9]+)$" _ "${entry}")
    set(prefix "${CMAKE_MATCH_1}")
    set(level "${CMAKE_MATCH_2}")
    string(LENGTH "${prefix}" len)
    string(SUBSTRING "${path}" 0 ${len} head)
    if(head STREQUAL prefix AND len GREATER best_len)
      set(best_len ${len})
      set(best ${level})
    endif()
  endforeach()
  set(${out} "${best}" PARENT_SCOPE)
endfunction()

set(folders platform companion opendata sound widgets ticket settings core panel remote app tools)
set(faults "")
foreach(folder IN LISTS folders)
  file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/${folder}/*.cpp" "${SOURCE_DIR}/${folder}/*.h")
  foreach(source IN LISTS sources)
    layer_of("${source}" own)
    file(STRINGS "${SOURCE_DIR}/${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line IN LISTS includes)
      string(REGEX MATCH "\"([^\"]+)\"" _ "${line}")
      set(header "${CMAKE_MATCH_1}")
      layer_of("${header}" theirs)
      if(theirs AND own AND theirs GREATER own)
        string(APPEND faults "  ${source} (layer ${own}) includes ${header} (layer ${theirs})\n")
      endif()
    endforeach()
  endforeach()
endforeach()
if(faults)
  message(FATAL_ERROR "Includes that run up the layers:\n${faults}")
endif()
