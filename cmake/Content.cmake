# The content compiler, and the scripts, tables and maps that it builds (docs/content.md).

find_library(GETTEXTPO_LIBRARY gettextpo REQUIRED)

set(pack ${PROJECT_SOURCE_DIR}/tools/pack)
file(GLOB pack_sources CONFIGURE_DEPENDS
  ${pack}/Compiler.cpp ${pack}/common/*.cpp ${pack}/maps/*.cpp ${pack}/script/*.cpp ${pack}/tables/*.cpp)
add_library(pack STATIC ${pack_sources})
target_include_directories(pack PUBLIC ${pack} PRIVATE src)
target_link_libraries(pack PUBLIC fmt::fmt yaml-cpp PRIVATE pugixml::pugixml ${GETTEXTPO_LIBRARY})

add_executable(vellmoor-pack ${pack}/main.cpp)
target_link_libraries(vellmoor-pack PRIVATE pack CLI11::CLI11)

# Makes `parent` compile the game's content, with any further source folders laid over it, into `output`.
function(vellmoor_compile_content name parent output)
  set(folders ${PROJECT_SOURCE_DIR}/content ${ARGN})
  foreach(folder IN LISTS folders)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS
      ${folder}/events/* ${folder}/locale/* ${folder}/maps/* ${folder}/names/* ${folder}/tables/*)
    list(APPEND sources ${files})
  endforeach()
  set(stamp ${CMAKE_BINARY_DIR}/${name}.stamp)
  add_custom_command(OUTPUT ${stamp}
    COMMAND vellmoor-pack --out ${output} ${folders}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS vellmoor-pack ${sources}
    COMMENT "Compiling ${name}" VERBATIM)
  add_custom_target(${name} DEPENDS ${stamp})
  add_dependencies(${parent} ${name})
endfunction()

vellmoor_compile_content(game-content data ${VELLMOOR_DATA})

if(VELLMOOR_TESTS)
  vellmoor_compile_content(fixture-content testdata ${VELLMOOR_TESTDATA} ${PROJECT_SOURCE_DIR}/tests/fixtures/content)

  # Fixtures that change the game too much to share with every test, such as another start map.
  file(GLOB games CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/fixtures/games/*)
  foreach(game IN LISTS games)
    get_filename_component(name ${game} NAME)
    vellmoor_compile_content(fixture-game-${name} testdata ${VELLMOOR_TESTDATA}/games/${name} ${game})
  endforeach()
endif()
