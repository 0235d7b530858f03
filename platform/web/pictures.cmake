# Writes the page's pictures as a JavaScript library (run as a script with ICON,
# WIN_PICTURE and OUTPUT): the icon's SVG markup, which the page draws in its own
# document, and the win screen's PNG as a data URL, which the browser decodes
# only when a win first shows it. Neither waits on the module's memory.
file(READ ${ICON} icon)
string(REPLACE "\\" "\\\\" icon "${icon}")
string(REPLACE "'" "\\'" icon "${icon}")
string(REGEX REPLACE "[\r\n]+" " " icon "${icon}")
execute_process(COMMAND base64 -w0 ${WIN_PICTURE} OUTPUT_VARIABLE win COMMAND_ERROR_IS_FATAL ANY)
file(WRITE ${OUTPUT} "// Generated from ${ICON} and ${WIN_PICTURE}.\n"
                     "mergeInto(LibraryManager.library, {\n"
                     "    $pictures: {\n"
                     "        icon: '${icon}',\n"
                     "        win: 'data:image/png;base64,${win}',\n"
                     "    },\n"
                     "});\n")
