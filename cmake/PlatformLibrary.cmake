# Components register themselves from static initialisers, so our archives
# are linked whole or the linker would drop unreferenced registrations.
function(washtown_link_whole target scope)
  foreach(library IN LISTS ARGN)
    target_link_libraries(${target} ${scope} "$<LINK_LIBRARY:WHOLE_ARCHIVE,${library}>")
  endforeach()
endfunction()

# washtown_platform_library(NAME [FOLDER dir] [DEPENDS platform libraries...]
#                           [PUBLIC libraries...] [PRIVATE libraries...])
# Builds src/platform/<FOLDER, default NAME> as a static library. Its include
# root is a directory of its own holding only platform/<folder>, so what it
# can include is its folder and those of the libraries it DEPENDS on.
function(washtown_platform_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "FOLDER" "DEPENDS;PUBLIC;PRIVATE")
  if(NOT arg_FOLDER)
    set(arg_FOLDER ${name})
  endif()
  set(source ${PROJECT_SOURCE_DIR}/src/platform/${arg_FOLDER})
  set(root ${CMAKE_BINARY_DIR}/include/${name})
  get_filename_component(link_parent ${root}/platform/${arg_FOLDER} DIRECTORY)
  file(MAKE_DIRECTORY ${link_parent})
  file(CREATE_LINK ${source} ${root}/platform/${arg_FOLDER} SYMBOLIC)

  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${source}/*.cpp)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${root})
  target_link_libraries(${name} PUBLIC washtown_options ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
  washtown_link_whole(${name} PUBLIC ${arg_DEPENDS})
endfunction()
