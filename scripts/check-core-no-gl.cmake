# check-core-no-gl.cmake — fails when nodarium_core reaches GL, GLU, GLUT or X other than through
# graphics/graphics.h. Run by ctest:
#   cmake -DSOURCE_ROOT=... -DCORE_LIBRARY=libnodarium_core.a [-DCORE_PROGRAM=unit_tests] -P check-core-no-gl.cmake
set(failures "")

# 1. No core source or header includes a GL, GLUT or X header.
file(GLOB_RECURSE sources "${SOURCE_ROOT}/src/*.cpp" "${SOURCE_ROOT}/src/*.h")
foreach(f ${sources})
  if(f MATCHES "_gl\\.(cpp|h)$" OR f STREQUAL "${SOURCE_ROOT}/src/app/main.cpp")
    continue()
  endif()
  file(STRINGS "${f}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"](GL|X11)/")
  if(lines)
    string(APPEND failures "${f} includes: ${lines}\n")
  endif()
endforeach()

# 2. The core library needs no GL, GLU, GLUT or X symbol.
execute_process(COMMAND nm -u -C "${CORE_LIBRARY}" OUTPUT_VARIABLE undefined RESULT_VARIABLE nm_status)
if(NOT nm_status EQUAL 0)
  string(APPEND failures "nm failed on ${CORE_LIBRARY}\n")
endif()
string(REGEX MATCHALL "U (gl|glu|glut|X)[A-Z][A-Za-z0-9_]*" gl_symbols "${undefined}")
if(gl_symbols)
  list(REMOVE_DUPLICATES gl_symbols)
  string(APPEND failures "nodarium_core needs: ${gl_symbols}\n")
endif()

# 3. A program linked against the core alone loads no GL, GLU, GLUT or X library.
if(CORE_PROGRAM)
  execute_process(COMMAND ldd "${CORE_PROGRAM}" OUTPUT_VARIABLE libraries RESULT_VARIABLE ldd_status)
  string(REGEX MATCHALL "lib(GL|GLU|GLX|OpenGL|glut|X11)[.][^ ]*" gl_libraries "${libraries}")
  if(gl_libraries)
    string(APPEND failures "${CORE_PROGRAM} loads: ${gl_libraries}\n")
  endif()
endif()

if(failures)
  message(FATAL_ERROR "nodarium_core is not free of GL:\n${failures}")
endif()
message(STATUS "nodarium_core uses no GL")
