# The third-party notices: what quilo.exe carries (SQLite, PCRE2, pugixml and, built with
# MinGW-w64, its runtime) and the word list its dictionary is made from, each with the copyright
# notice of its Debian package and where its source is found. The installer ships the file beside
# the program, and the about box shows it.
function(quilo_third_party_notices out)
  set(entries "SQLite|libsqlite3-dev|" "PCRE2|libpcre2-dev|" "pugixml|libpugixml-dev|")
  if(MINGW)
    list(APPEND entries "MinGW-w64 runtime|mingw-w64-x86-64-dev|")
  endif()
  list(APPEND entries "hunspell-bn word list (dictionary.dat)|hunspell-bn|The word list is dictionaries/bn_BD/bn_BD.dic of that source.")
  set(text "Quilo includes the following third-party software and data.\n")
  find_program(dpkg_query dpkg-query)
  foreach(entry IN LISTS entries)
    string(REPLACE "|" ";" entry "${entry}")
    list(GET entry 0 component)
    list(GET entry 1 package)
    list(GET entry 2 note)
    set(copyright /usr/share/doc/${package}/copyright)
    if(EXISTS ${copyright})
      file(READ ${copyright} notice)
      set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${copyright})
    elseif(dpkg_query)
      message(FATAL_ERROR "${copyright} is missing: the program must carry the notice of ${component}")
    else()  # a build away from Debian (Visual Studio): the notices name the components only
      message(WARNING "${copyright} is missing: the notices name ${component} without its notice")
      set(notice "")
    endif()
    string(APPEND text "\n\n==== ${component} ====\n\n")
    if(dpkg_query)
      execute_process(COMMAND ${dpkg_query} -W "-f=\${source:Package} \${source:Version}" ${package}
                      OUTPUT_VARIABLE source RESULT_VARIABLE failed)
      if(NOT failed)
        string(REPLACE " " ";" source "${source}")
        list(GET source 0 source_package)
        list(GET source 1 source_version)
        string(APPEND text "Built from the Debian source package ${source_package} ${source_version}: "
                           "https://sources.debian.org/src/${source_package}/${source_version}/\n")
      endif()
    endif()
    if(note)
      string(APPEND text "${note}\n")
    endif()
    string(APPEND text "\n${notice}")
  endforeach()
  quilo_write_if_changed(${out} "${text}")
endfunction()

# Writes `content` to `out` unchanged (no variables replaced), and only when it differs, so
# nothing that depends on the file is rebuilt without need.
function(quilo_write_if_changed out content)
  file(WRITE ${out}.new "${content}")
  configure_file(${out}.new ${out} COPYONLY)
  file(REMOVE ${out}.new)
endfunction()

# A C++ source that includes `header` and defines, for each SYMBOL FILE pair, a zero-ended byte
# array SYMBOL with the bytes of FILE. A change of a FILE configures the build again.
function(quilo_embed_files out header)
  set(code "#include \"${header}\"\n\nnamespace quilo {\n")
  while(ARGN)
    list(POP_FRONT ARGN symbol file)
    file(READ ${file} hex HEX)
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
    string(APPEND code "\nunsigned char const ${symbol}[] = {${bytes}0};\n")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
  endwhile()
  quilo_write_if_changed(${out} "${code}\n}  // namespace quilo\n")
endfunction()
