# drevin_floor(NAME DIRS dir... SOURCES file...): one floor of the client, a
# static library drevin_<NAME> of the sources (paths under src/), linked to
# the floor declared before it, so that it reaches every floor below and none
# above. DIRS are the folders under src/ whose headers belong to the floor;
# the floor check and the tests read them. Floors are declared bottom first.
set_property(GLOBAL PROPERTY DREVIN_FLOOR_ORDER "")

function(drevin_floor name)
  cmake_parse_arguments(FLOOR "" "" "DIRS;SOURCES" ${ARGN})
  list(TRANSFORM FLOOR_SOURCES PREPEND ${CMAKE_SOURCE_DIR}/src/)
  add_library(drevin_${name} STATIC ${FLOOR_SOURCES})
  target_include_directories(drevin_${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_compile_options(drevin_${name} PRIVATE ${DREVIN_WARNINGS})
  get_property(order GLOBAL PROPERTY DREVIN_FLOOR_ORDER)
  if(order)
    list(GET order -1 below)
    target_link_libraries(drevin_${name} PUBLIC drevin_${below})
  else()
    target_include_directories(drevin_${name} SYSTEM PUBLIC ${OPENAL_INCLUDE_DIR})
    target_link_libraries(drevin_${name} PUBLIC
      sfml-graphics sfml-window sfml-audio sfml-system
      Boost::system OpenSSL::SSL OpenSSL::Crypto ${OPENAL_LIBRARY} Threads::Threads X11::X11 PNG::PNG
      ${CMAKE_DL_LIBS})
  endif()
  list(APPEND order ${name})
  set_property(GLOBAL PROPERTY DREVIN_FLOOR_ORDER "${order}")
  set_property(GLOBAL PROPERTY DREVIN_FLOOR_${name}_DIRS "${FLOOR_DIRS}")
endfunction()

# "base=platform,shell/base;data=data;..." bottom first, for the floor check.
function(drevin_floor_map out)
  get_property(order GLOBAL PROPERTY DREVIN_FLOOR_ORDER)
  set(map "")
  foreach(name ${order})
    get_property(dirs GLOBAL PROPERTY DREVIN_FLOOR_${name}_DIRS)
    string(REPLACE ";" "," dirs "${dirs}")
    list(APPEND map "${name}=${dirs}")
  endforeach()
  set(${out} "${map}" PARENT_SCOPE)
endfunction()
