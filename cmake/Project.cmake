# Shared build settings and helpers for the engine, the game and their tests.

set(CHECKPOINT_WARNINGS -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast
    -Wcast-align -Woverloaded-virtual -Wnull-dereference -Wimplicit-fallthrough)

add_library(checkpoint_options INTERFACE)
target_compile_options(checkpoint_options INTERFACE $<$<COMPILE_LANGUAGE:CXX>:${CHECKPOINT_WARNINGS}>)
target_include_directories(checkpoint_options INTERFACE ${CMAKE_SOURCE_DIR})
# The checkout's paths live in one generated header, so that object files do not depend on where
# the checkout sits and a compiler cache can share them between checkouts.
configure_file(${CMAKE_SOURCE_DIR}/cmake/SourcePaths.h.in ${CMAKE_BINARY_DIR}/generated/checkpoint/SourcePaths.h @ONLY)
target_include_directories(checkpoint_options INTERFACE ${CMAKE_BINARY_DIR}/generated)
if(CHECKPOINT_SANITIZE)
  target_compile_options(checkpoint_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(checkpoint_options INTERFACE -fsanitize=address,undefined)
endif()

# Adds each direct subfolder of DIR that has its own CMakeLists.txt (not DIR itself), in name order;
# a new folder is picked up by the next build, without editing the caller.
function(checkpoint_add_subdirs DIR)
  file(GLOB _lists CONFIGURE_DEPENDS ${DIR}/*/CMakeLists.txt)
  list(SORT _lists)
  foreach(_f ${_lists})
    get_filename_component(_d ${_f} DIRECTORY)
    add_subdirectory(${_d})
  endforeach()
endfunction()

# checkpoint_module(NAME [DEPS ...]): a static library of the .cpp files in the current folder.
function(checkpoint_module NAME)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB _src CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT _src)
    # A module of headers only (or one just begun) is still a library others can link.
    set(_src ${CMAKE_BINARY_DIR}/checkpoint_empty.cpp)
    if(NOT EXISTS ${_src})
      file(WRITE ${_src} "// no sources\n")
    endif()
  endif()
  add_library(${NAME} STATIC ${_src})
  target_link_libraries(${NAME} PUBLIC checkpoint_options ${ARG_DEPS})
endfunction()

# checkpoint_test(NAME [DEPS ...]): one GoogleTest executable of the .cpp files in the current folder.
function(checkpoint_test NAME)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB _src CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT _src)
    return()  # a test folder just begun
  endif()
  add_executable(${NAME} ${_src})
  target_link_libraries(${NAME} PRIVATE checkpoint_options ${ARG_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
  gtest_discover_tests(${NAME} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "CHECKPOINT_TEST=1")
endfunction()
