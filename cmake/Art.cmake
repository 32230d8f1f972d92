# The art compiler, and the tile sets, character sheets and image packs that it makes from content/art.

file(GLOB art_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/pack/art/*.cpp)
list(FILTER art_sources EXCLUDE REGEX "/main.cpp$")
add_library(art-compiler STATIC ${art_sources})
target_include_directories(art-compiler PUBLIC ${PROJECT_SOURCE_DIR}/tools/pack)
target_link_libraries(art-compiler PUBLIC pugixml::pugixml PRIVATE fmt::fmt PNG::PNG)
add_executable(vellmoor-art ${PROJECT_SOURCE_DIR}/tools/pack/art/main.cpp)
target_link_libraries(vellmoor-art PRIVATE art-compiler CLI11::CLI11)

set(art ${PROJECT_SOURCE_DIR}/content/art)
set(palette ${art}/palette.txt)

file(GLOB tile_grids CONFIGURE_DEPENDS ${art}/tiles/*.txt)
set(art_files noon.png noon.tsx night.png night.tsx sepia.png sepia.tsx)
list(TRANSFORM art_files PREPEND ${VELLMOOR_DATA}/TileSets/)
add_custom_command(OUTPUT ${art_files}
  COMMAND vellmoor-art tiles --palette ${palette} --output ${VELLMOOR_DATA}/TileSets ${tile_grids}
  DEPENDS vellmoor-art ${palette} ${tile_grids} VERBATIM)

file(GLOB character_grids CONFIGURE_DEPENDS ${art}/characters/*.txt)
foreach(grid IN LISTS character_grids)
  cmake_path(GET grid STEM name)
  set(sheet ${VELLMOOR_DATA}/CharaAnime/${name})
  add_custom_command(OUTPUT ${sheet}.png ${sheet}.yaml
    COMMAND vellmoor-art character --palette ${palette} --output ${sheet} ${grid}
    DEPENDS vellmoor-art ${palette} ${grid} VERBATIM)
  list(APPEND art_files ${sheet}.png ${sheet}.yaml)
endforeach()

vellmoor_mirror(portraits ${art}/portraits *.svg ${VELLMOOR_DATA}/CharaAnime/portraits)
foreach(picture IN LISTS portraits)
  cmake_path(REPLACE_EXTENSION picture yaml OUTPUT_VARIABLE description)
  add_custom_command(OUTPUT ${description}
    COMMAND ${CMAKE_COMMAND} -E copy ${art}/portraits/set.yaml ${description}
    DEPENDS ${art}/portraits/set.yaml VERBATIM)
  list(APPEND art_files ${picture} ${description})
endforeach()

# Makes Bin/img_<name> from packs/<name>/NN-*.svg. The other arguments go to the compiler.
function(vellmoor_image_pack name)
  vellmoor_mirror(pictures ${art}/packs/${name} *.svg ${CMAKE_BINARY_DIR}/pack-pictures/${name})
  set(pack ${VELLMOOR_DATA}/Bin/img_${name}.bytes)
  add_custom_command(OUTPUT ${pack}
    COMMAND vellmoor-art pack ${ARGN} --output ${pack} ${pictures}
    DEPENDS vellmoor-art ${pictures} VERBATIM)
  set(art_files ${art_files} ${pack} PARENT_SCOPE)
endfunction()

vellmoor_image_pack(item --count 31 --cell 64)
vellmoor_image_pack(skill_icon --count 13 --cell 64)
vellmoor_image_pack(state_icon --count 27 --cell 48)
vellmoor_image_pack(enemy --count 292)
vellmoor_image_pack(battle_bg --count 11)
vellmoor_image_pack(emo_icon --count 3)
vellmoor_image_pack(map_icon --count 6)

add_custom_target(art-files DEPENDS ${art_files})
add_dependencies(data art-files)
