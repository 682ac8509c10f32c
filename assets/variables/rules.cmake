# The framework's resources, and the defaults that stand in for its server: the sealed variables and their files.

ship_folder(resources)
ship_folder(streaming)

set(defaults_alias resources/VantoraGamesData/game_variable_api_files)
set(sealer ${CMAKE_CURRENT_LIST_DIR}/seal.py)
set(plain_variables ${CMAKE_CURRENT_LIST_DIR}/game_variables.json)
set(keys ${CMAKE_CURRENT_SOURCE_DIR}/resources/VantoraGamesData/vx_plugins_config_info/vx_keys.json)
add_custom_command(OUTPUT ${generated}/game_variables.txt
    COMMAND Python3::Interpreter ${sealer} ${plain_variables} ${keys} ${generated}/game_variables.txt
    DEPENDS ${sealer} ${plain_variables} ${keys} COMMENT "Sealing the default game variables")
foreach(platform android ios amazon)
    ship(${generated}/game_variables.txt ${defaults_alias}/game_variable_${platform}.txt)
endforeach()

file(GLOB_RECURSE names CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_LIST_DIR}/files ${CMAKE_CURRENT_LIST_DIR}/files/*)
foreach(name IN LISTS names)
    ship(${CMAKE_CURRENT_LIST_DIR}/files/${name} ${defaults_alias}/cdn_files/${name})
endforeach()
