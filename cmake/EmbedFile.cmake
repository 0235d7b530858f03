# Compiles a file's bytes into a target, for platforms without a resource system
# of their own: embed_file(target symbol path) defines
#   extern "C" const unsigned char symbol[]; extern "C" const int symbol_size;
function(embed_file target symbol path)
    set(generated ${CMAKE_CURRENT_BINARY_DIR}/${symbol}.cpp)
    add_custom_command(
        OUTPUT ${generated}
        COMMAND ${CMAKE_COMMAND} -DSYMBOL=${symbol} -DINPUT=${path} -DOUTPUT=${generated}
                -P ${PROJECT_SOURCE_DIR}/cmake/EmbedFile.cmake
        DEPENDS ${path} ${PROJECT_SOURCE_DIR}/cmake/EmbedFile.cmake
        COMMENT "Embedding ${path}")
    target_sources(${target} PRIVATE ${generated})
endfunction()

# Run as a script: writes the C++ source.
if(CMAKE_SCRIPT_MODE_FILE AND DEFINED SYMBOL)
    file(READ ${INPUT} hex HEX)
    string(LENGTH "${hex}" digits)
    math(EXPR size "${digits} / 2")
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
    file(WRITE ${OUTPUT} "// Generated from ${INPUT}\nextern \"C\" const unsigned char ${SYMBOL}[] = {${bytes}};\n"
                         "extern \"C\" const int ${SYMBOL}_size = ${size};\n")
endif()
