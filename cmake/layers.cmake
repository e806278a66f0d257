# Each folder of src/ is one library. A library compiles against a directory
# of links made for it alone: its own folder and the folders it names. An
# include of any other folder of ours therefore does not compile, and the
# layers stay as they are drawn.
function(zelvaronic_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 layer "" "" "SOURCES;USES")
  set(view ${PROJECT_BINARY_DIR}/layers/${name})
  file(MAKE_DIRECTORY ${view})
  foreach(folder IN LISTS name layer_USES)
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${view}/${folder} SYMBOLIC)
  endforeach()
  add_library(zelvaronic_${name} STATIC ${layer_SOURCES})
  target_include_directories(zelvaronic_${name} PUBLIC ${view})
  foreach(folder IN LISTS layer_USES)
    target_link_libraries(zelvaronic_${name} PUBLIC zelvaronic_${folder})
  endforeach()
endfunction()
