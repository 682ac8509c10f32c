# The sprites "CountryFlag/<name>" and the list of their names, from Debian's iso-codes and flag packages.

set(flag_sources /usr/share/iso-flags-png-320x240)
set(country_lister ${CMAKE_CURRENT_LIST_DIR}/list_countries.py)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${country_lister})
execute_process(COMMAND ${Python3_EXECUTABLE} -B ${country_lister} /usr/share/iso-codes/json/iso_3166-1.json
    ${flag_sources} OUTPUT_VARIABLE countries ENCODING UTF-8 COMMAND_ERROR_IS_FATAL ANY)
if(NOT countries)
    message(FATAL_ERROR "There are no flags in ${flag_sources}: install the packages of packages.txt.")
endif()

set(flag_files "")
set(country_names "")
foreach(country IN LISTS countries)
    string(REGEX MATCH "^(..)=(.*)$" match "${country}")
    list(APPEND flag_files ${CMAKE_MATCH_1}.png)
    string(APPEND country_names "${CMAKE_MATCH_2}\n")
    ship(${generated}/flags/${CMAKE_MATCH_1}.png "sprites/CountryFlag/${CMAKE_MATCH_2}.png")
endforeach()
file(CONFIGURE OUTPUT ${generated}/countries.txt CONTENT "${country_names}")
ship(${generated}/countries.txt data/countries.txt)

add_executable(make_flags ${CMAKE_CURRENT_LIST_DIR}/make_flags.cpp)
set_target_properties(make_flags PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
target_link_libraries(make_flags PRIVATE Qt6::Gui)
list(TRANSFORM flag_files PREPEND ${generated}/flags/ OUTPUT_VARIABLE shipped_flags)
add_custom_command(OUTPUT ${shipped_flags} COMMAND make_flags ${flag_sources} ${generated}/flags ${flag_files}
    DEPENDS make_flags COMMENT "Shrinking the flags")
