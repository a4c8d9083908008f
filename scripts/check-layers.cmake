# Fails when a folder includes a header of a layer above its own. The layers, lowest first:
#   engine <- core (with services beside it) <- economy <- activities <- presentation (with the tutorial beside
#   it: it points at what the interface shows) <- tools <- app
# Folders of one layer may include each other. The back ends (engine/sdl, engine/headless) are chosen by the
# program alone: below app only the engine itself sees them.
#
#   cmake -DSOURCE_DIR=<repository> -P scripts/check-layers.cmake

cmake_minimum_required(VERSION 3.20)

set(LAYER_engine 0)
set(LAYER_core 1)
set(LAYER_services 1)
set(LAYER_tutorial 4)
set(LAYER_economy 2)
set(LAYER_activities 3)
set(LAYER_presentation 4)
set(LAYER_tools 5)
set(LAYER_app 6)
set(FOLDERS engine core services tutorial economy activities presentation tools app)

# The player record and the kinds of rewards and requirements live in core yet hold the records and
# configurations of every feature. These includes are that tangle as it stands; the list may only shrink.
set(KNOWN_UPWARD_INCLUDES
    "core/App.cpp -> economy/balance/BalanceConfig.h"
    "core/Player.h -> activities/achievements/AchievementManager.h"
    "core/Player.h -> activities/expeditions/ExpeditionsManager.h"
    "core/Player.h -> activities/expeditions/ShipManager.h"
    "core/Player.h -> activities/minigames/FishCollection.h"
    "core/Player.h -> activities/quests/QuestsManager.h"
    "core/Player.h -> activities/statistics/PlayStatistics.h"
    "core/Player.h -> economy/boost/DoubleProfits.h"
    "core/Player.h -> economy/generators/GeneratorsManager.h"
    "core/Player.h -> economy/offline/OfflineIncome.h"
    "core/Player.h -> economy/prestige/Prestige.h"
    "core/Player.h -> economy/research/ResearchManager.h"
    "core/Player.h -> economy/shop/Shop.h"
    "core/Player.h -> economy/skills/SkillsManager.h"
    "core/Player.h -> tutorial/TutorialManager.h"
    "core/rewards/ProgressConfigs.h -> activities/expeditions/ShipConfig.h"
    "core/rewards/ProgressConfigs.h -> economy/generators/GeneratorConfig.h"
    "core/rewards/ProgressConfigs.h -> economy/research/ResearchConfig.h"
    "core/rewards/ProgressConfigs.h -> economy/skills/SkillConfig.h"
    "core/rewards/StateRequirements.h -> tutorial/TutorialManager.h")

if(NOT SOURCE_DIR)
    message(FATAL_ERROR "check-layers: pass -DSOURCE_DIR=<repository>")
endif()

set(violations "")
foreach(folder IN LISTS FOLDERS)
    file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.cpp)
    foreach(source IN LISTS sources)
        # The back ends are a layer of their own under the game: they see the engine and nothing above it.
        set(own_rank ${LAYER_${folder}})
        set(sees_back_ends FALSE)
        if(folder STREQUAL "app" OR source MATCHES "^engine/(sdl|headless)/")
            set(sees_back_ends TRUE)
        endif()
        file(STRINGS ${SOURCE_DIR}/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[a-z]+/")
        foreach(line IN LISTS includes)
            string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*$" "\\1" header "${line}")
            string(REGEX REPLACE "/.*$" "" target_folder "${header}")
            if(NOT DEFINED LAYER_${target_folder})
                continue()
            endif()
            set(wrong FALSE)
            if(LAYER_${target_folder} GREATER own_rank)
                set(wrong TRUE)
            elseif(header MATCHES "^engine/(sdl|headless)/" AND NOT sees_back_ends)
                set(wrong TRUE)
            endif()
            if(wrong AND NOT "${source} -> ${header}" IN_LIST KNOWN_UPWARD_INCLUDES)
                list(APPEND violations "${source} includes ${header}")
            endif()
        endforeach()
    endforeach()
endforeach()

if(violations)
    list(LENGTH violations count)
    list(JOIN violations "\n  " listed)
    message(FATAL_ERROR "${count} includes reach a higher layer:\n  ${listed}")
endif()
message(STATUS "Every include reaches its own layer or one below it")
