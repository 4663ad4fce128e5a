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

# The sanitized build links every program against shared engine and game libraries: each test
# program carrying the whole game statically weighed over 400 MB, and there are dozens. The game a
# player builds stays one static program. Everything is compiled position-independent then, the
# programs too, so that one precompiled header serves them all.
option(CHECKPOINT_SHARED_LIBS "Build the engine and game libraries as shared libraries" ${CHECKPOINT_SANITIZE})
if(CHECKPOINT_SHARED_LIBS)
  set(CHECKPOINT_LIBRARY_TYPE SHARED)
  target_compile_options(checkpoint_options INTERFACE -fPIC)
else()
  set(CHECKPOINT_LIBRARY_TYPE STATIC)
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
  add_library(${NAME} ${CHECKPOINT_LIBRARY_TYPE} ${_src})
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

# One precompiled header for every C++ target: the standard library, JSON and GLM headers that
# nearly every source includes. The targets reuse the one built for checkpoint_pch (they all
# share checkpoint_options' flags); those over the desktop backend get their own, since its
# libraries' flags define C library macros. -Winvalid-pch says so when one cannot be used.
option(CHECKPOINT_PCH "Precompile the headers most sources include" ON)
set(CHECKPOINT_PCH_HEADERS
    <algorithm> <array> <chrono> <cmath> <cstdint> <functional> <map> <memory> <optional>
    <set> <stdexcept> <string> <string_view> <unordered_map> <utility> <variant> <vector>
    <nlohmann/json.hpp> <glm/glm.hpp> <glm/gtc/quaternion.hpp> <glm/gtc/matrix_transform.hpp>)
function(checkpoint_precompile_everything)
  if(NOT CHECKPOINT_PCH)
    return()
  endif()
  add_library(checkpoint_pch STATIC ${CMAKE_SOURCE_DIR}/cmake/pch.cpp)
  target_link_libraries(checkpoint_pch PRIVATE checkpoint_options nlohmann_json::nlohmann_json glm::glm)
  target_compile_options(checkpoint_options INTERFACE $<$<COMPILE_LANGUAGE:CXX>:-Winvalid-pch>)
  target_precompile_headers(checkpoint_pch PRIVATE ${CHECKPOINT_PCH_HEADERS})
  set(_dirs ${CMAKE_SOURCE_DIR})
  while(_dirs)
    list(POP_FRONT _dirs _dir)
    get_property(_subs DIRECTORY ${_dir} PROPERTY SUBDIRECTORIES)
    list(APPEND _dirs ${_subs})
    get_property(_targets DIRECTORY ${_dir} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(_t ${_targets})
      get_target_property(_type ${_t} TYPE)
      if(_t STREQUAL "checkpoint_pch" OR NOT (_type MATCHES "^(STATIC|SHARED)_LIBRARY$" OR _type STREQUAL "EXECUTABLE"))
        continue()
      endif()
      get_target_property(_links ${_t} LINK_LIBRARIES)
      if(_t STREQUAL "engine_backend_sdl" OR "engine_backend_sdl" IN_LIST _links)
        set_property(TARGET ${_t} PROPERTY PRECOMPILE_HEADERS ${CHECKPOINT_PCH_HEADERS})
      else()
        set_property(TARGET ${_t} PROPERTY PRECOMPILE_HEADERS_REUSE_FROM checkpoint_pch)
      endif()
    endforeach()
  endwhile()
endfunction()
