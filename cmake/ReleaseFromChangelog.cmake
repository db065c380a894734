# SPDX-License-Identifier: GPL-3.0-or-later
# The version and the day of this release are those of the newest entry of
# debian/changelog, the one place a release is named: REG_VERSION
# ("1.0.0") and REG_RELEASE_DATE ("2026-12-22", for the AppStream data).
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/../debian/changelog reg_changelog_top LIMIT_COUNT 1)
if(NOT reg_changelog_top MATCHES "^regfit \\(([0-9]+\\.[0-9]+\\.[0-9]+)\\)")
  message(FATAL_ERROR "debian/changelog does not start with regfit (X.Y.Z): ${reg_changelog_top}")
endif()
set(REG_VERSION ${CMAKE_MATCH_1})
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/../debian/changelog reg_changelog_trailer
     REGEX "^ -- " LIMIT_COUNT 1)
if(NOT reg_changelog_trailer MATCHES ">  [A-Z][a-z][a-z], ([0-9][0-9]?) ([A-Z][a-z][a-z]) ([0-9]+) ")
  message(FATAL_ERROR "no date in the first entry of debian/changelog: ${reg_changelog_trailer}")
endif()
set(reg_day ${CMAKE_MATCH_1})
set(reg_year ${CMAKE_MATCH_3})
set(reg_months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND reg_months ${CMAKE_MATCH_2} reg_month)
math(EXPR reg_month "${reg_month} + 1")
if(reg_month LESS 10)
  set(reg_month 0${reg_month})
endif()
if(reg_day LESS 10)
  set(reg_day 0${reg_day})
endif()
set(REG_RELEASE_DATE ${reg_year}-${reg_month}-${reg_day})
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${CMAKE_CURRENT_LIST_DIR}/../debian/changelog)
