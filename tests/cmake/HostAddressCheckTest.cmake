# The configure step's refusal of host addresses written as numbers, run on a
# small tree of feature sources: each number in code is named with its file and
# line, none in a comment, none outside the host's range, and a clean folder passes.
set(check "${CMAKE_CURRENT_LIST_DIR}/../../cmake/HostAddressCheck.cmake")
set(tree "${CMAKE_CURRENT_LIST_DIR}/host-address-check")

function(run_check folders result output)
  execute_process(COMMAND "${CMAKE_COMMAND}" "-DBREVINT_CHECK_ROOT=${tree}" "-DBREVINT_CHECK_FOLDERS=${folders}"
                          -P "${check}"
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(${result} "${code}" PARENT_SCOPE)
  set(${output} "${out}${err}" PARENT_SCOPE)
endfunction()

set(failures "")
run_check("tiles" code text)
if(NOT code EQUAL 0)
  list(APPEND failures "a folder without numbers in code was refused:\n${text}")
endif()

run_check("tiles;menus" code text)
if(code EQUAL 0)
  list(APPEND failures "the numbers in menus/ passed")
endif()
string(REGEX MATCHALL "[A-Za-z/]+\\.(cpp|h):[0-9]+: 0x[0-9A-F]+" named "${text}")
set(expected
  "menus/Site.cpp:6: 0x5A1234"
  "menus/Site.cpp:7: 0x401000"
  "menus/Site.cpp:9: 0x5A1003"
  "menus/Site.cpp:9: 0xB40FFF"
  "menus/Site.cpp:10: 0x5A1005"
  "menus/sub/Stub.h:4: 0x5B85F1")
if(NOT named STREQUAL expected)
  string(REPLACE ";" "\n  " named "${named}")
  string(REPLACE ";" "\n  " expected "${expected}")
  list(APPEND failures "named:\n  ${named}\nexpected:\n  ${expected}\nwhole output:\n${text}")
endif()

if(failures)
  string(REPLACE ";" "\n" failures "${failures}")
  message(FATAL_ERROR "${failures}")
endif()
message(STATUS "The host address check names what it should")
