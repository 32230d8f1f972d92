# Data that is copied as it is, and pictures drawn from SVG.

find_program(RSVG_CONVERT rsvg-convert REQUIRED)

# Adds the rules that mirror the files matching `pattern` under `from` into `to`, and appends them to `outputs`.
function(vellmoor_mirror outputs from pattern to)
  file(GLOB_RECURSE names CONFIGURE_DEPENDS RELATIVE ${from} ${from}/${pattern})
  foreach(name IN LISTS names)
    string(REGEX REPLACE "\\.svg$" ".png" output ${to}/${name})
    if(name MATCHES "\\.svg$")
      set(command ${RSVG_CONVERT} ${from}/${name} --output ${output})
    else()
      set(command ${CMAKE_COMMAND} -E copy ${from}/${name} ${output})
    endif()
    add_custom_command(OUTPUT ${output} COMMAND ${command} DEPENDS ${from}/${name} VERBATIM)
    list(APPEND ${outputs} ${output})
  endforeach()
  # A template file left over from a renamed source would define its names twice.
  if(pattern STREQUAL "*.yaml")
    file(GLOB stale ${to}/templates/*.yaml)
    list(REMOVE_ITEM stale ${${outputs}})
    file(REMOVE "" ${stale})
  endif()
  set(${outputs} ${${outputs}} PARENT_SCOPE)
endfunction()

set(content ${PROJECT_SOURCE_DIR}/content)
vellmoor_mirror(data_files ${content}/scenes *.yaml ${VELLMOOR_DATA}/Scenes)
vellmoor_mirror(data_files ${content}/assets *.* ${VELLMOOR_DATA}/Assets)
vellmoor_mirror(data_files ${content}/effects *.yaml ${VELLMOOR_DATA}/Effects)
vellmoor_mirror(data_files ${content}/art/images *.svg ${VELLMOOR_DATA}/Images)
add_custom_target(data-files DEPENDS ${data_files})
add_dependencies(data data-files)

vellmoor_mirror(fixture_files ${PROJECT_SOURCE_DIR}/tests/fixtures *.* ${VELLMOOR_TESTDATA})
add_custom_target(fixture-files DEPENDS ${fixture_files})
add_dependencies(testdata fixture-files)
