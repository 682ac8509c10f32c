file(GLOB text_files CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.json)
list(TRANSFORM text_files REPLACE "^.*/(.*)\\.json$" "${generated}/include/texts/\\1.hpp" OUTPUT_VARIABLE key_headers)

add_custom_command(OUTPUT ${generated}/English.json ${generated}/Hindi.json BYPRODUCTS ${key_headers}
    COMMAND Python3::Interpreter ${CMAKE_CURRENT_LIST_DIR}/make_tables.py ${generated} ${text_files}
    DEPENDS ${CMAKE_CURRENT_LIST_DIR}/make_tables.py ${text_files} COMMENT "Making the language tables")
ship(${generated}/English.json texts/English.json)
ship(${generated}/Hindi.json texts/Hindi.json)
