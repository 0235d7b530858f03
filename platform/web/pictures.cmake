# Writes the page's icon as a JavaScript library (run as a script with ICON and
# OUTPUT): its SVG markup, which the page draws in its own document without
# waiting on the module's memory. The win picture is drawn by the module itself.
file(READ ${ICON} icon)
string(REPLACE "\\" "\\\\" icon "${icon}")
string(REPLACE "'" "\\'" icon "${icon}")
string(REGEX REPLACE "[\r\n]+" " " icon "${icon}")
file(WRITE ${OUTPUT} "// Generated from ${ICON}.\n"
                     "mergeInto(LibraryManager.library, {\n"
                     "    $pictures: {\n"
                     "        icon: '${icon}',\n"
                     "    },\n"
                     "});\n")
