# Music from ABC scores, and sound effects from sox recipes.

set(VELLMOOR_AUDIO_FROM "" CACHE PATH "Another build's data/Audio, to use in place of rendering it all again")
if(VELLMOOR_AUDIO_FROM)
  file(CREATE_LINK ${VELLMOOR_AUDIO_FROM} ${VELLMOOR_DATA}/Audio SYMBOLIC)
  return()
endif()

find_file(VELLMOOR_SOUNDFONT TimGM6mb.sf2 PATH_SUFFIXES share/sounds/sf2 share/soundfonts REQUIRED)
set(renderers ${PROJECT_SOURCE_DIR}/tools/pack/audio)

# Runs the renderer as `renderer SOURCE [other arguments] OUTPUT` for each source.
function(vellmoor_render renderer sources folder extension)
  file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/content/audio/${sources})
  foreach(source IN LISTS sources)
    cmake_path(GET source STEM name)
    set(clip ${VELLMOOR_DATA}/Audio/${folder}/${name}.${extension})
    add_custom_command(OUTPUT ${clip}
      COMMAND ${renderers}/${renderer} ${source} ${ARGN} ${clip}
      DEPENDS ${source} ${renderers}/${renderer} ${renderers}/common.sh VERBATIM)
    list(APPEND clips ${clip})
  endforeach()
  set(clips ${clips} PARENT_SCOPE)
endfunction()

vellmoor_render(render-music music/*.abc BGM ogg ${VELLMOOR_SOUNDFONT})
vellmoor_render(render-sound sounds/*.sox SE wav)
add_custom_target(audio-files DEPENDS ${clips})
add_dependencies(data audio-files)
