set(synthesiser ${CMAKE_CURRENT_LIST_DIR}/make_sounds.py)
file(GLOB sound_scripts CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.py)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${synthesiser})
execute_process(COMMAND ${Python3_EXECUTABLE} -B ${synthesiser} --list OUTPUT_VARIABLE sound_names
    OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)

set(sound_files "")
foreach(name IN LISTS sound_names)
    list(APPEND sound_files ${generated}/sounds/${name}.wav)
    ship(${generated}/sounds/${name}.wav sounds/${name}.wav)
endforeach()
add_custom_command(OUTPUT ${sound_files} COMMAND Python3::Interpreter -B ${synthesiser} ${generated}/sounds
    DEPENDS ${sound_scripts} COMMENT "Synthesising the sounds")
