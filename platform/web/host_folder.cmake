# Makes the folder to put on a static host (run as a script with PAGE, SHELL,
# ICONS, WORKER, VERSION and FOLDER): the page as its index, the web app manifest
# that lets a phone install it, the icons the manifest names and the worker that
# keeps it for offline play; nothing else. Its files depend on their sources alone,
# never on when or where they were made.
file(REMOVE_RECURSE "${FOLDER}")
file(MAKE_DIRECTORY "${FOLDER}")
file(COPY_FILE "${PAGE}" "${FOLDER}/index.html")

# The manifest's icons: the game's own, at the sizes the engines ask for, and one
# for a phone to cut to its own shape.
set(icons panelflip-192.png panelflip-512.png panelflip-maskable-512.png)
set(icon_entries "")
foreach(icon IN LISTS icons)
    file(COPY_FILE "${ICONS}/${icon}" "${FOLDER}/${icon}")
    set(purpose any)
    if(icon MATCHES "maskable")
        set(purpose maskable)
    endif()
    string(REGEX MATCH "([0-9]+)\\.png$" size "${icon}")
    list(APPEND icon_entries "    {\"src\": \"${icon}\", \"sizes\": \"${CMAKE_MATCH_1}x${CMAKE_MATCH_1}\", \
\"type\": \"image/png\", \"purpose\": \"${purpose}\"}")
endforeach()
list(JOIN icon_entries ",\n" icon_entries)

# The app's colours are the page's own: its window's title bar, which a phone's
# status bar takes, and its desktop, shown while the app starts.
file(READ "${SHELL}" shell)
string(REGEX MATCH "html, body {[^}]*background: (#[0-9a-f]+)" found "${shell}")
set(desktop "${CMAKE_MATCH_1}")
string(REGEX MATCH "\\.title-bar {[^}]*linear-gradient\\(#[0-9a-f]+, (#[0-9a-f]+)\\)" found "${shell}")
set(title_bar "${CMAKE_MATCH_1}")
if(desktop STREQUAL "" OR title_bar STREQUAL "")
    message(FATAL_ERROR "${SHELL}: no desktop or title bar colour found for the manifest")
endif()

file(WRITE "${FOLDER}/manifest.webmanifest" "{
  \"id\": \"./\",
  \"name\": \"Panelflip\",
  \"short_name\": \"Panelflip\",
  \"start_url\": \"./\",
  \"scope\": \"./\",
  \"display\": \"standalone\",
  \"theme_color\": \"${title_bar}\",
  \"background_color\": \"${desktop}\",
  \"icons\": [
${icon_entries}
  ]
}
")

# The worker keeps the page and these files in a cache named by the version, and
# by what they hold, so that a build changed within a version is a new one too.
set(kept index.html manifest.webmanifest ${icons})
set(sums "")
foreach(file IN LISTS kept)
    file(SHA256 "${FOLDER}/${file}" sum)
    string(APPEND sums "${sum}\n")
endforeach()
string(SHA256 content "${sums}")
string(SUBSTRING "${content}" 0 12 content)
set(NAME "panelflip-${VERSION}-${content}")
list(TRANSFORM kept PREPEND "'")
list(TRANSFORM kept APPEND "'")
list(JOIN kept ", " FILES)
configure_file("${WORKER}" "${FOLDER}/worker.js" @ONLY)
