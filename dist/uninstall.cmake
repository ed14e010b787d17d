# Removes the files that the last `cmake --install` wrote, as its manifest lists them, then the
# game's own folders once they are empty. Nothing else is touched: the saves are never installed,
# so they are never in the list.
#   cmake -DKV_MANIFEST=build/release/install_manifest.txt -P dist/uninstall.cmake
if(NOT EXISTS "${KV_MANIFEST}")
  message(FATAL_ERROR "Nothing to uninstall: ${KV_MANIFEST} is missing (install first, from this build).")
endif()
file(STRINGS "${KV_MANIFEST}" kv_files)
set(kv_folders)
foreach(f IN LISTS kv_files)
  if(IS_SYMLINK "${f}" OR EXISTS "${f}")
    file(REMOVE "${f}")
  endif()
  # The folders that only the game fills: its data and its notices.
  if(f MATCHES "^(.*/share/(games|doc)/kestrava)/")
    list(APPEND kv_folders "${CMAKE_MATCH_1}")
  endif()
endforeach()
list(REMOVE_DUPLICATES kv_folders)
foreach(d IN LISTS kv_folders)
  file(GLOB_RECURSE kv_left LIST_DIRECTORIES false "${d}/*")
  if(IS_DIRECTORY "${d}" AND NOT kv_left)
    file(REMOVE_RECURSE "${d}")
  endif()
endforeach()
list(LENGTH kv_files kv_count)
message(STATUS "Removed the ${kv_count} installed files of Kestrava.")
