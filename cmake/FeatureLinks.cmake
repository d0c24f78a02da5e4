# Features meet only through ports in foundation/: a feature's library, or its
# settings library, that links another feature's stops the configure, naming both.
# Called once every target exists. Links are followed through the libraries they
# name (foundation, the host's list types ...), so a link by way of another target
# is found too.
set(BREVINT_FEATURES tiles menus skills)

# Every target `target` links, directly or through other targets, into `out`;
# for each, the target whose links name it into `<out>_VIA_<link>`.
function(brevint_linked_targets target out)
  set(seen "")
  set(queue ${target})
  while(queue)
    list(POP_FRONT queue current)
    foreach(property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
      get_target_property(links ${current} ${property})
      if(NOT links)
        continue()
      endif()
      foreach(link IN LISTS links)
        # A static library's private links show as $<LINK_ONLY:name>.
        string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
        if(TARGET ${link} AND NOT link IN_LIST seen)
          list(APPEND seen ${link})
          list(APPEND queue ${link})
          set(${out}_VIA_${link} ${current} PARENT_SCOPE)
        endif()
      endforeach()
    endforeach()
  endwhile()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

function(brevint_check_feature_links)
  foreach(feature IN LISTS BREVINT_FEATURES)
    set(others "")
    foreach(other IN LISTS BREVINT_FEATURES)
      if(NOT other STREQUAL feature)
        list(APPEND others ${other} ${other}_settings)
      endif()
    endforeach()
    # The settings library first, so that its own link is named, not the library's through it.
    foreach(library ${feature}_settings ${feature})
      brevint_linked_targets(${library} linked)
      foreach(link IN LISTS linked)
        if(link IN_LIST others)
          set(through "")
          if(NOT linked_VIA_${link} STREQUAL library)
            set(through " (through ${linked_VIA_${link}})")
          endif()
          message(FATAL_ERROR "${library} links ${link}${through}: a feature library links no other "
                              "feature's library or settings library; they meet through a port in foundation/")
        endif()
      endforeach()
    endforeach()
  endforeach()
endfunction()
