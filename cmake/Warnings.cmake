# Shared compile settings for every Washtown target.
add_library(washtown_options INTERFACE)
target_compile_options(washtown_options INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion
  -Wnon-virtual-dtor -Wold-style-cast -Woverloaded-virtual -Wnull-dereference
  $<$<BOOL:${WASHTOWN_WERROR}>:-Werror>)
target_compile_definitions(washtown_options INTERFACE
  $<$<CONFIG:Debug>:WASHTOWN_DEVELOPMENT_BUILD=1>)
if(WASHTOWN_SANITIZE)
  target_compile_options(washtown_options INTERFACE
    -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(washtown_options INTERFACE -fsanitize=address,undefined)
endif()
if(WASHTOWN_TSAN)
  target_compile_options(washtown_options INTERFACE -fsanitize=thread -fno-omit-frame-pointer)
  target_link_options(washtown_options INTERFACE -fsanitize=thread)
endif()
if(WASHTOWN_FUZZ)
  target_compile_options(washtown_options INTERFACE -fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
  target_link_options(washtown_options INTERFACE -fsanitize=address,undefined)
endif()
